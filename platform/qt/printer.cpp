/*
 * Prints text with a painter on a high-resolution QPrinter held in State, sent to the system's
 * default printer or to a PDF file when one is set. The painter starts on the first Print, NewPage
 * or EndDoc, so making a printer and setting fonts opens no job. X positions are kept in the
 * caller's units and turned into device pixels by PixelsPerUnit at each draw, while y is kept in
 * device pixels. EndDoc or Abort ends the painter, and the destructor ends one still active.
 */
#include "platform/qt/printer.h"

#include "platform/base/errors.h"
#include "platform/qt/app.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace kvr {
namespace {

// Read only by the constructor, so a new path affects printers made afterwards and not one already
// made.
std::string pdfOutput;

}  // namespace

struct Printer::State {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    QFont font;
    double scaleWidth = 0;  // units across the printable width
    double x = 0;           // current position, units
    double y = 0;           // top of the current line, device pixels
    bool started = false;

    // For example, a printable width of 4800 pixels with a scale of 8 gives 600 pixels per unit.
    double PixelsPerUnit() const { return printer.pageRect(QPrinter::DevicePixel).width() / scaleWidth; }
    QFontMetricsF Metrics() const { return QFontMetricsF(font, &printer); }
    void Begin()
    {
        if (started)
            return;
        // The painter starts only when needed; if starting fails, started stays false and the next
        // call tries again.
        if (!painter.begin(&printer))
            Raise(Err::PrinterError);
        started = true;
        y = 0;
    }
};

Printer::Printer() : s_(std::make_unique<State>())
{
    if (!pdfOutput.empty()) {
        s_->printer.setOutputFormat(QPrinter::PdfFormat);
        s_->printer.setOutputFileName(QString::fromStdString(pdfOutput));
    } else {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            Raise(Err::PrinterError);
        s_->printer.setPrinterName(info.printerName());
    }
    s_->printer.setFullPage(false);
    // Inches across the printable width until a scale is set.
    s_->scaleWidth = s_->printer.pageRect(QPrinter::Inch).width();
    s_->font = QFont(QStringLiteral("Times New Roman"), 12);
}

Printer::~Printer()
{
    if (s_->painter.isActive())
        s_->painter.end();
}

void Printer::SetScaleWidth(double units)
{
    s_->scaleWidth = units;
}

double Printer::ScaleWidth() const
{
    return s_->scaleWidth;
}

void Printer::SetFont(const std::string& name, double points, bool bold, bool italic)
{
    s_->font = QFont(ToQt(name));
    s_->font.setPointSizeF(points);
    s_->font.setBold(bold);
    s_->font.setItalic(italic);
}

void Printer::SetFontSize(double points)
{
    s_->font.setPointSizeF(points);
}

void Printer::SetBold(bool bold)
{
    s_->font.setBold(bold);
}

void Printer::SetItalic(bool italic)
{
    s_->font.setItalic(italic);
}

double Printer::TextWidth(const std::string& text) const
{
    return s_->Metrics().horizontalAdvance(ToQt(text)) / s_->PixelsPerUnit();
}

void Printer::SetCurrentX(double x)
{
    s_->x = x;
}

void Printer::Print(const std::string& text, bool endLine)
{
    s_->Begin();
    QFontMetricsF fm = s_->Metrics();
    double pageHeight = s_->printer.pageRect(QPrinter::DevicePixel).height();
    // A line that would run past the page's foot starts a new page.
    if (s_->y + fm.height() > pageHeight && s_->y > 0)
        NewPage();
    if (!text.empty()) {
        s_->painter.setFont(s_->font);
        s_->painter.drawText(QPointF(s_->x * s_->PixelsPerUnit(), s_->y + fm.ascent()), ToQt(text));
    }
    if (endLine) {
        s_->y += fm.lineSpacing();
        s_->x = 0;
    } else {
        // Without endLine, x moves on by the text's width in units, so the next Print continues on
        // the same line.
        s_->x += fm.horizontalAdvance(ToQt(text)) / s_->PixelsPerUnit();
    }
}

void Printer::NewPage()
{
    s_->Begin();
    if (!s_->printer.newPage())
        Raise(Err::PrinterError);
    s_->y = 0;
    s_->x = 0;
}

void Printer::EndDoc()
{
    // Begin runs first, so a document with nothing printed still opens and ends a job.
    s_->Begin();
    if (!s_->painter.end())
        Raise(Err::PrinterError);
}

void Printer::Abort()
{
    // With no active painter there is no job to drop, and nothing happens.
    if (s_->painter.isActive()) {
        s_->printer.abort();
        s_->painter.end();
    }
}

void Printer::SetPdfOutput(const std::string& path)
{
    pdfOutput = path;
}

}  // namespace kvr
