#include "core/values/values_file.h"

#include "platform/base/errors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace kvr {
namespace {
constexpr std::size_t kZone = 14;

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The number at the start of text, read the same whatever the user's locale
// (the decimal sign is always '.'): strtod under the C locale. Returns false
// when text does not start with a number; used then holds the count of
// characters the number took.
bool ParseNumber(const std::string& text, double& value, std::size_t& used)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const char* begin = text.c_str();
    char* end = nullptr;
    value = strtod_l(begin, &end, cLocale);
    used = static_cast<std::size_t>(end - begin);
    return end != begin;
}

std::string NumberText(long value)
{
    std::string s = std::to_string(value);
    return (value < 0 ? s : " " + s) + " ";
}

}  // namespace

void ValueLineWriter::Item(const std::string& text)
{
    if (lineHasItem_) {
        std::size_t column = out_.size() - lineStart_;
        std::size_t next = (column + kZone - 1) / kZone * kZone;
        out_.append(next - column, ' ');
    }
    out_ += text;
    lineHasItem_ = true;
}

ValueLineWriter& ValueLineWriter::Number(long value)
{
    Item(NumberText(value));
    return *this;
}

ValueLineWriter& ValueLineWriter::Text(const std::string& text)
{
    Item(text);
    return *this;
}

ValueLineWriter& ValueLineWriter::Quoted(const std::string& text)
{
    Item("\"" + text + "\"");
    return *this;
}

namespace {

// A text that would not read back bare as the same one text field (it is
// empty, holds a delimiter, or reads as a number) is written in quotes. A
// text read from a file never holds both a quote and a delimiter.
bool NeedsQuotes(const std::string& text)
{
    if (text.find('"') != std::string::npos)
        return false;
    double n = 0;
    std::size_t used = 0;
    return text.empty() || text.find_first_of(", \t") != std::string::npos ||
           (ParseNumber(text, n, used) && used == text.size());
}

}  // namespace

ValueLineWriter& ValueLineWriter::General(const GeneralValue& value)
{
    if (value.IsText)
        return NeedsQuotes(value.Text) ? Quoted(value.Text) : Text(value.Text);
    double n = value.Number;
    if (n == std::trunc(n) && std::fabs(n) < 2e9)
        return Number(static_cast<long>(n));
    // A number with a fraction: its shortest decimal form, blanks as for any number.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    std::string text(buf, end);
    Item((n < 0 ? text : " " + text) + " ");
    return *this;
}

ValueLineWriter& ValueLineWriter::EndLine()
{
    out_ += "\r\n";
    lineStart_ = out_.size();
    lineHasItem_ = false;
    return *this;
}

void ValueReader::SkipBlanks()
{
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t'))
        ++pos_;
}

// After a field: blanks, then one comma or one line end.
void ValueReader::SkipDelimiter()
{
    SkipBlanks();
    if (pos_ >= data_.size())
        return;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n')
            ++pos_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
    }
}

std::string ValueReader::NumberField()
{
    SkipBlanks();
    if (pos_ >= data_.size())
        Raise(Err::InputPastEnd);
    if (data_[pos_] == '"')
        return String();
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != ' ' && data_[pos_] != '\t' &&
           !IsLineEnd(data_[pos_]))
        ++pos_;
    std::string field = data_.substr(start, pos_ - start);
    SkipDelimiter();
    return field;
}

std::string ValueReader::String()
{
    SkipBlanks();
    if (pos_ >= data_.size())
        Raise(Err::InputPastEnd);
    std::string field;
    if (data_[pos_] == '"') {
        ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"' && !IsLineEnd(data_[pos_]))
            field += data_[pos_++];
        if (pos_ < data_.size() && data_[pos_] == '"')
            ++pos_;
    } else {
        while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_]))
            field += data_[pos_++];
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
            field.pop_back();
    }
    SkipDelimiter();
    return field;
}

double FieldNumber(const std::string& field)
{
    // Most fields are plain whole numbers: read them without the general
    // parser, to the same value.
    const char* begin = field.data();
    const char* end = begin + field.size();
    if (!field.empty() && field.size() <= 10 && (field[0] == '-' || (field[0] >= '0' && field[0] <= '9'))) {
        long whole = 0;
        auto [ptr, ec] = std::from_chars(begin, end, whole);
        if (ec == std::errc() && ptr == end)
            return static_cast<double>(whole);
    }
    double v = 0;
    std::size_t used = 0;
    if (!ParseNumber(field, v, used) || !std::isfinite(v))
        return 0;
    return std::nearbyint(v);  // the default rounding mode rounds half to even
}

std::int16_t ValueReader::Int16()
{
    double v = FieldNumber(NumberField());
    if (v < -32768 || v > 32767)
        Raise(Err::Overflow);
    return static_cast<std::int16_t>(v);
}

std::int32_t ValueReader::Int32()
{
    double v = FieldNumber(NumberField());
    if (v < -2147483648.0 || v > 2147483647.0)
        Raise(Err::Overflow);
    return static_cast<std::int32_t>(v);
}

std::string ValueReader::Label()
{
    SkipBlanks();
    if (pos_ >= data_.size())
        Raise(Err::InputPastEnd);
    char c = data_[pos_];
    bool number = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    return number ? NumberField() : String();
}

GeneralValue ValueReader::General()
{
    SkipBlanks();
    bool quoted = pos_ < data_.size() && data_[pos_] == '"';
    std::string field = quoted ? String() : NumberField();
    GeneralValue v;
    v.Text = field;
    double n = 0;
    std::size_t used = 0;
    bool number = ParseNumber(field, n, used) && used == field.size() && std::isfinite(n);
    v.IsText = quoted || field.empty() || !number;
    v.Number = v.IsText ? 0 : n;
    if (field.empty() && !quoted) {  // an empty field reads as 0
        v.IsText = false;
        v.Number = 0;
    }
    return v;
}

}  // namespace kvr
