#pragma once
// Files of values: the one reader and writer used by every settings and data
// file. Written: a number is decimal text with a blank before it (a minus
// sign when negative) and a blank after it; further values on a line start at
// the next print zone, 14 columns apart; text is written bare, or in double
// quotes where the file asks for it; lines end in CR LF. Read back field by
// field: a field ends at a comma, a blank (numbers) or the line end; an empty
// field reads as 0.
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

// A field kept in the form it was read: a number stays a number, text stays text.
struct GeneralValue {
    bool IsText = false;
    std::string Text;  // the field as read
    double Number = 0;
};

class ValueLineWriter {
public:
    ValueLineWriter& Number(long value);
    ValueLineWriter& Text(const std::string& text);
    ValueLineWriter& Quoted(const std::string& text);
    ValueLineWriter& General(const GeneralValue& value);
    // Ends the line with CR LF.
    ValueLineWriter& EndLine();
    const std::string& Bytes() const { return out_; }

private:
    void Item(const std::string& text);
    std::string out_;
    std::size_t lineStart_ = 0;
    bool lineHasItem_ = false;
};

class ValueReader {
public:
    explicit ValueReader(std::string bytes) : data_(std::move(bytes)) {}
    // Raise 62 at the end of the data, 6 when the value does not fit.
    std::int16_t Int16();
    std::int32_t Int32();
    std::string String();  // quoted or up to a comma or the line end
    GeneralValue General();
    // A label field: a number ends at a blank like any number; a text runs to
    // the comma or the line end, or to its closing quote.
    std::string Label();
    // Nothing at all is left: every further read is past the end.
    bool Exhausted() const { return pos_ >= data_.size(); }
    // Where the next field is read: an offset into the data.
    std::size_t Position() const { return pos_; }

private:
    std::string NumberField();
    void SkipBlanks();
    void SkipDelimiter();
    std::string data_;
    std::size_t pos_ = 0;
};

// Text of a number field read into a number: 0 when it holds no number,
// rounded half to even.
double FieldNumber(const std::string& field);

}  // namespace kvr
