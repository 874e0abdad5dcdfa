#pragma once
// The printer: the system's default printer, no dialog. Horizontal positions
// and widths are in units of the scale set by SetScaleWidth (the printable
// width measures that many units); each printed line advances by the line
// height of the font current when it is printed. Failures raise 482
// (printer error). Texts are Windows-1252.
#include <memory>
#include <string>

namespace kvr {

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void SetScaleWidth(double units);
    double ScaleWidth() const;
    void SetFont(const std::string& name, double points, bool bold, bool italic);
    void SetFontSize(double points);
    void SetBold(bool bold);
    void SetItalic(bool italic);
    // Width of a text in the current font, in units.
    double TextWidth(const std::string& text) const;
    void SetCurrentX(double x);
    // Prints at the current position; with endLine the next text starts at
    // the left edge one line lower.
    void Print(const std::string& text, bool endLine = true);
    void NewPage();
    // Ends the document and releases the job.
    void EndDoc();
    // Drops the job after a failure.
    void Abort();

    // Test seam: print into this PDF file instead of the default printer
    // ("" restores the printer).
    static void SetPdfOutput(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace kvr
