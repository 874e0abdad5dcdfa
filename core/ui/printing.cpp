#include "core/ui/printing.h"

#include "core/dialogue_library/dialogue_library.h"
#include "core/export/export.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "platform/qt/printer.h"

#include <algorithm>
#include <cmath>

namespace kvr {
namespace {

const char* const kFace = "Times New Roman";
constexpr double kPageUnits = 8.5;
constexpr double kTextX = 1.25;
constexpr int kFirstPageLines = 27;  // Inspiration, Dialogue and filler lines of page 1
constexpr int kPageLines = 32;       // Dialogue and filler lines of a continuation page

struct PageTexts {
    std::string DateTimeText, DateText, FooterTitle, FooterMotto;
};

class DialoguePrint {
public:
    DialoguePrint(Printer& p, PageTexts texts, std::vector<std::string> inspiration, std::vector<std::string> lines)
        : p_(p), t_(std::move(texts)), insp_(std::move(inspiration)), lines_(std::move(lines))
    {
    }
    void Run(const std::string& heading);

private:
    void StartRoutine();
    void Centred(const std::string& text);
    void RuleLine();
    void DateLine();
    void Empty(double points);
    void TextLines(std::size_t from, std::size_t count);
    void FirstPageHeader(const std::string& heading);
    void FirstPageBody();
    void FirstPageFooter();
    void NextPage(int page);
    void PageHeader(int page);
    void PageFooter();

    Printer& p_;
    PageTexts t_;
    std::vector<std::string> insp_, lines_;
    std::size_t linesLeft_ = 0;
};

// Each header and footer routine starts from the same printer state.
void DialoguePrint::StartRoutine()
{
    p_.SetScaleWidth(kPageUnits);
    p_.SetFont(kFace, 15, false, false);
}

void DialoguePrint::Centred(const std::string& text)
{
    p_.SetCurrentX(kPageUnits / 2 - p_.TextWidth(text) / 2);
    p_.Print(text);
}

void DialoguePrint::RuleLine()
{
    p_.SetFont(kFace, 15, false, false);
    const std::string indent(22, ' ');
    double ruleIndent = p_.TextWidth(" ") * 22;
    double count = std::nearbyint((kPageUnits - 2 * ruleIndent) / p_.TextWidth("_"));
    p_.Print(indent + std::string(static_cast<std::size_t>(std::max(0.0, count)), '_'));
}

void DialoguePrint::DateLine()
{
    p_.SetFont(kFace, 15, false, true);
    const std::string indent(22, ' ');
    p_.Print(indent + t_.DateTimeText, false);
    p_.SetCurrentX(kPageUnits - p_.TextWidth(indent + t_.DateText));
    p_.Print(t_.DateText);
}

void DialoguePrint::Empty(double points)
{
    p_.SetFont(kFace, points, false, false);
    p_.Print("");
}

void DialoguePrint::TextLines(std::size_t from, std::size_t count)
{
    p_.SetFont(kFace, 14, false, false);
    for (std::size_t i = from; i < from + count; ++i) {
        p_.SetCurrentX(kTextX);
        p_.Print(lines_[i]);
    }
}

void DialoguePrint::FirstPageHeader(const std::string& heading)
{
    StartRoutine();
    Empty(15);
    Empty(15);
    p_.SetFont(kFace, 18, false, false);
    p_.SetCurrentX(kPageUnits / 2 - p_.TextWidth(heading) / 2);  // measured before bold
    p_.SetBold(true);
    p_.Print(heading);
    RuleLine();
    DateLine();
    Empty(15);
}

void DialoguePrint::FirstPageBody()
{
    const std::size_t I = insp_.size(), D = lines_.size();
    const std::size_t total = I + D + 5;
    Empty(14);
    p_.SetFont(kFace, 14, true, false);
    p_.SetCurrentX(kTextX);
    p_.Print("Inspiration");
    Empty(14);
    p_.SetFont(kFace, 14, false, false);
    for (const auto& line : insp_) {
        p_.SetCurrentX(kTextX);
        p_.Print(line);
    }
    Empty(14);
    p_.SetFont(kFace, 14, true, false);
    p_.SetCurrentX(kTextX);
    p_.Print("Dialogue");
    Empty(14);
    std::size_t room = kFirstPageLines > I ? kFirstPageLines - I : 0;
    std::size_t m = total >= kPageLines ? std::min(room, D) : D;
    TextLines(0, m);
    if (total < kPageLines)
        for (std::size_t k = 0; k < kFirstPageLines - I - D; ++k)
            Empty(14);
    linesLeft_ = D - m;
    FirstPageFooter();
}

void DialoguePrint::FirstPageFooter()
{
    StartRoutine();
    Empty(15);
    Empty(15);
    RuleLine();
    p_.SetFont(kFace, 12, false, false);
    Centred(t_.FooterTitle);
    p_.SetItalic(true);
    Centred(t_.FooterMotto);
    p_.SetItalic(false);
    Centred(PublisherLine);
}

void DialoguePrint::PageHeader(int page)
{
    p_.SetScaleWidth(kPageUnits);
    p_.SetBold(false);
    p_.NewPage();
    p_.SetItalic(false);
    p_.SetFont(kFace, 15, false, false);
    Empty(15);
    Empty(15);
    p_.SetFont(kFace, 18, false, false);
    Centred("Page " + std::to_string(page));
    RuleLine();
    DateLine();
    Empty(15);
}

void DialoguePrint::NextPage(int page)
{
    PageHeader(page);
    Empty(14);
    std::size_t n = std::min<std::size_t>(linesLeft_, kPageLines);
    TextLines(lines_.size() - linesLeft_, n);
    for (std::size_t k = n; k < kPageLines; ++k)
        Empty(14);
    linesLeft_ -= n;
    PageFooter();
}

void DialoguePrint::PageFooter()
{
    StartRoutine();
    Empty(15);
    Empty(15);
    RuleLine();
}

void DialoguePrint::Run(const std::string& heading)
{
    const std::size_t total = insp_.size() + lines_.size() + 5;
    const std::size_t pages = (total + kPageLines - 1) / kPageLines;
    FirstPageHeader(heading);
    FirstPageBody();
    // Pages beyond the count continue while lines remain, so nothing is left out.
    for (int page = 2; page <= static_cast<int>(pages) || linesLeft_ > 0; ++page)
        NextPage(page);
    p_.EndDoc();
}

std::string Cleaned(std::string line)
{
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

}  // namespace

std::vector<std::string> WrapPrintText(Printer& printer, const std::string& text)
{
    printer.SetFont(kFace, 14, false, false);
    const double limit = printer.ScaleWidth() - printer.TextWidth(std::string(50, ' '));
    std::string t;
    for (char c : text) {
        if (c == '\t')
            t.append(10, ' ');
        else
            t += c;
    }
    while (!t.empty() && t.back() == ' ')
        t.pop_back();

    std::vector<std::string> lines;
    std::size_t lineStart = 0;            // first character of the current line
    std::size_t lastBreak = 0;            // one past the last break point of the current line (0: none yet)
    std::size_t lastLength = 0;           // length of the last line that was ended
    auto emitTo = [&](std::size_t end) {  // the line runs from lineStart up to end (exclusive)
        lines.push_back(Cleaned(t.substr(lineStart, end - lineStart)));
        lastLength = end - lineStart;
        lineStart = end;
    };
    // Whether the line so far, through character k, reaches the limit. A
    // longer stretch of a line is never narrower, so the first character
    // that reaches it is found by halving instead of measuring the line
    // again at every character.
    auto reaches = [&](std::size_t k) { return printer.TextWidth(t.substr(lineStart, k + 1 - lineStart)) >= limit; };
    std::size_t i = 0;
    while (i < t.size()) {
        // The line feed or the last character ends a line by itself.
        std::size_t stop = std::min(t.find('\n', i), t.size() - 1);
        std::size_t first = stop;
        if (i < stop && reaches(stop - 1)) {
            // The first character that reaches the limit lies in [low, high];
            // full lines are about as long as the one before, so the search
            // begins with a narrow bracket around that length.
            std::size_t low = i, high = stop - 1;
            const std::size_t guess = std::clamp(lineStart + lastLength, low, high);
            const std::size_t step = 8;
            if (reaches(guess)) {
                high = guess;
                if (guess >= low + step && !reaches(guess - step))
                    low = guess - step + 1;
            } else {
                low = guess + 1;
                if (guess + step <= high && reaches(guess + step))
                    high = guess + step;
            }
            while (low < high) {
                std::size_t mid = low + (high - low) / 2;
                if (reaches(mid))
                    high = mid;
                else
                    low = mid + 1;
            }
            first = low;
        }
        for (std::size_t k = i; k < first; ++k)
            if (t[k] == ' ' || t[k] == '-')
                lastBreak = k + 1;
        const char c = t[first];
        if (first + 1 == t.size()) {
            emitTo(first + 1);
        } else if (first == stop || c == ' ' || c == '-') {
            // A line feed, or a break point that reaches the limit itself.
            lastBreak = first + 1;
            emitTo(first + 1);
        } else {
            // Back to the last break point; a word wider than the line by
            // itself is split before the character that overflows.
            emitTo(lastBreak > lineStart ? lastBreak : std::max(first, lineStart + 1));
        }
        i = first + 1;
    }
    return lines;
}

void PrintDialogue(const std::string& inspiration, const std::string& dialogueBody, const std::string& heading)
{
    PrintDialogue(DialogueLibrary.DialogueDate, inspiration, dialogueBody, heading);
}

void PrintDialogue(const LocalDateTime& date, const std::string& inspiration, const std::string& dialogueBody,
                   const std::string& heading)
{
    std::unique_ptr<Printer> printer;
    try {
        printer = std::make_unique<Printer>();
        PageTexts texts{WeekdayTimeText(date, true), MonthDayYearText(date),
                        "Psychological Self-Reflection with the Corvane Ismerel Tessivar",
                        "\x93The Power of your Inspiration Is in the Worth that You Give It\x94"};
        auto insp = WrapPrintText(*printer, inspiration);
        auto lines = WrapPrintText(*printer, dialogueBody);
        DialoguePrint(*printer, texts, std::move(insp), std::move(lines)).Run(heading);
    } catch (const std::exception&) {
        if (printer)
            printer->Abort();
        SetHourglass(false);
        MsgBox("Windows has detected a printing error." + CrLf2 +
                   "If your printer normally functions properly with a word processer, you may have assigned "
                   "'Print' to a non-printing device (such as a Fax/Modem, Print-to-File, etc.). Check the printer "
                   "setup.",
               Mb::OkOnly | Mb::Exclamation, "Print Error");
    }
}

}  // namespace kvr
