#include "platform/base/preload.h"
#include "platform/qt/fonts.h"
#include "tests/support/qt_app.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(Fonts, FaceServedByNameOrMetricAlias)
{
    // fonts-liberation serves Times New Roman through its metric-compatible alias.
    EXPECT_TRUE(FaceAvailable("Times New Roman"));
    EXPECT_TRUE(FaceAvailable("Liberation Serif"));
    EXPECT_EQ(ServedFamily("Times New Roman"), "liberation serif");
}

TEST(Fonts, UnrelatedFallbackDoesNotCount)
{
    EXPECT_FALSE(FaceAvailable("Qwzx Nonexistent Face"));
    EXPECT_FALSE(FaceAvailable(""));
}

TEST(Fonts, ItalicStyleOfTheServedFamily)
{
    EXPECT_TRUE(ItalicAvailable(ServedFamily("Times New Roman")));
    EXPECT_FALSE(ItalicAvailable("Qwzx Nonexistent Face"));
}

// The main program reads the font database on a worker while the splash is
// drawn: text drawn meanwhile comes out as it does once the database is read.
TEST(Fonts, TextDrawnWhileAWorkerReadsTheDatabaseIsTheSame)
{
    test::QtApp();
    const auto draw = [](const char* text) {
        QImage image(240, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(QFont("Times New Roman", 12, QFont::Bold));
        p.drawText(5, 28, text);
        return image;
    };
    QImage meanwhile;
    {
        Preload warm(WarmFontDatabase);
        meanwhile = draw("Corvane Ismerel");
    }
    const QImage after = draw("Corvane Ismerel");
    EXPECT_EQ(meanwhile, after);
    EXPECT_NE(after, draw("")) << "no text was drawn";
}

}  // namespace
}  // namespace kvr
