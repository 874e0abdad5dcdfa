#include "banks/expand.h"

#include <cstddef>
#include <stdexcept>

namespace kvr {

Slot::Slot(std::string_view name, std::initializer_list<std::string_view> values) : Name(name), Values(values) {}

Slot::Slot(std::string_view name, std::span<const std::string_view> values)
    : Name(name), Values(values.begin(), values.end())
{
}

Slot::Slot(std::string_view name, std::span<const std::string> values)
    : Name(name), Values(values.begin(), values.end())
{
}

namespace {

// The pattern with every slot mark replaced by the value `pick` chooses for
// that slot, marks inside the values included.
std::string Fill(std::string_view pattern, const std::vector<Slot>& slots, const std::vector<std::size_t>& pick)
{
    std::string out(pattern);
    for (std::size_t at = out.find('{'); at != std::string::npos; at = out.find('{', at)) {
        const std::size_t end = out.find('}', at);
        const std::string_view name = std::string_view(out).substr(at + 1, end - at - 1);
        std::size_t s = 0;
        while (s < slots.size() && slots[s].Name != name)
            ++s;
        // A pattern naming a slot it was not given is a defect in the bank's source.
        if (s == slots.size())
            throw std::logic_error("pattern names an unknown slot: " + std::string(name));
        const std::string_view value = slots[s].Values[pick[s]];
        std::size_t from = at;
        if (value.empty() && from > 0 && out[from - 1] == ' ')
            --from;
        out.replace(from, end + 1 - from, value);
        at = from;  // scan the value for the slots it names
    }
    return out;
}

}  // namespace

void Expand(BankFill& fill, std::string_view pattern, const std::vector<Slot>& slots, int times, int limit)
{
    // A slot without values leaves no combination to store.
    for (const auto& slot : slots)
        if (slot.Values.empty())
            return;
    for (int t = 0; t < times; ++t) {
        std::vector<std::size_t> pick(slots.size(), 0);
        for (int stored = 0; stored != limit; ++stored) {
            fill.Add(Fill(pattern, slots, pick));
            // Advance the last slot; one that has run through starts again and
            // carries into the slot before it.
            std::size_t s = slots.size();
            while (s > 0 && ++pick[s - 1] == slots[s - 1].Values.size())
                pick[--s] = 0;
            if (s == 0)
                break;
        }
    }
}

}  // namespace kvr
