/*
 * Draws into a 100 by 100 surface and reads single pixels back, then checks text measuring, the
 * reference counts behind the drawing handles, and images and cursors loaded from files held in
 * memory. The fixture is built anew for each test, so no pixel, clip or transform carries over.
 * The resource test does without it: it encodes its own PNG files, wraps them in a module and
 * opens a window at each of two screen scales.
 */
#include "ToolkitTest.h"

#include <zkoui/ImageResourceCache.h>
#include <zkoui/UI_StaticImage.h>

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>

namespace test {
namespace {

using namespace zkoui::drawing;

constexpr ColorRGBA kRed{1, 0, 0, 1};
constexpr ColorRGBA kBlue{0, 0, 1, 1};
constexpr ColorRGBA kClear{0, 0, 0, 0};

// The colour is what later tells which file an image was read from. QImage opens the buffer for
// writing itself, and the string takes the bytes by length, so zeros within the PNG data survive.
std::string MakePNG(int inSize, Qt::GlobalColor inColor)
{
    QImage image(inSize, inSize, QImage::Format_ARGB32);
    image.fill(inColor);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

class DrawingTest : public testing::Test {
protected:
    // The order of these three members matters: the surface is made from the supplier and the
    // context from both, and they are destroyed in reverse.
    SupplierPtr mSupplier = NewOSSupplier();
    SurfacePtr mSurface = mSupplier->NewSurface(100, 100);
    DrawContext mContext{mSupplier.get(), mSurface};
};

TEST_F(DrawingTest, BufferImagesAreScaledInEveryFormatAndRowOrder)
{
    // One pixel to a row: red first in memory, then blue.
    const std::pair<PixelFormat, std::array<std::uint8_t, 8>> formats[] = {
        {kPixelFormat_BGR24, {0, 0, 255, 9, 255, 0, 0, 9}},
        {kPixelFormat_ARGB32, {255, 255, 0, 0, 255, 0, 0, 255}},
        {kPixelFormat_BGRA32, {0, 0, 255, 255, 255, 0, 0, 255}},
    };
    // Each image pixel becomes a 50 by 50 block, starting 10 from the left: the first row covers y
    // 0 to 50, the second y 50 to 100.
    zkocore::geom::MatrixF matrix;
    mContext.Transform(zkocore::geom::ScaleMatrixF({10, 0}, {50, 50}).ToMatrix(matrix));

    for (const auto& [format, bytes] : formats) {
        for (const bool bottomUp : {false, true}) {
            // With a stride of -4 the pointer starts at byte 4, the blue row, and steps back to
            // the red one, so the colours trade places. In BGR24 a row has three bytes of colour,
            // and the 9 fills it up to the stride.
            mContext.DrawImage(BufferImageP(mSupplier.get(), 1, 2, bottomUp ? -4 : 4, format, &bytes[bottomUp ? 4 : 0]),
                               {});
            EXPECT_TRUE(IsNear(mSurface->GetPixel(30, 5), bottomUp ? kBlue : kRed)) << format << bottomUp;
            EXPECT_TRUE(IsNear(mSurface->GetPixel(30, 95), bottomUp ? kRed : kBlue)) << format << bottomUp;
        }
    }
    EXPECT_EQ(mSurface->GetPixel(5, 5), kClear);
}

TEST_F(DrawingTest, ClipAndTransformEndWithTheirScope)
{
    {
        // The clip is set before the transform, so it stays at the surface's top left. The
        // transform then brings y 510 to 10, inside the clip, and y 560 to 60, below it.
        const DrawContext::ScopedState state(mContext);
        zkocore::geom::MatrixF matrix(true);
        matrix.Translate({0, -500});
        mContext.ClipRect({0, 0, 50, 50});
        mContext.Transform(matrix);
        EXPECT_TRUE(mContext.IsRectVisible({0, 510, 10, 10}));
        EXPECT_FALSE(mContext.IsRectVisible({0, 560, 10, 10}));
        mContext.FillRect(kRed, {0, 500, 100, 100});
    }
    // Had the clip or the shift outlived the scope, this strip at y 90 would leave no mark.
    mContext.FillRect(LinearShaderP(mSupplier.get(), {0, 0}, {100, 0}, kRed, kBlue), {0, 90, 100, 10});
    // A line one unit wide centred on 70.5 covers exactly column 70, so column 71 must stay clear.
    mContext.DrawLine(PenP(mSupplier.get(), kBlue, 1), {70.5f, 0}, {70.5f, 50});

    const std::tuple<int, int, ColorRGBA> pixels[] = {
        {49, 49, kRed}, {50, 49, kClear}, {0, 95, kRed}, {99, 95, kBlue}, {70, 10, kBlue}, {71, 10, kClear},
    };
    for (const auto& [x, y, color] : pixels)
        EXPECT_TRUE(IsNear(mSurface->GetPixel(x, y), color)) << x << ", " << y;
}

TEST_F(DrawingTest, TheFontFitsItsRowAndIsCutWhereAsked)
{
    const FontP font = MakeUIFont(mSupplier.get());
    EXPECT_LE(font->GetAscent() + font->GetDescent(), 14);
    EXPECT_EQ(font->GetTextWidth(u""), 0);

    const UTF16String text = u"/home/someone/videos/clip.mp4";
    EXPECT_EQ(font->Truncate(text, font->GetTextWidth(text), kTruncate_End), text);
    // The pattern has to match the whole result, so it fixes both ends: mode 1 cuts the start,
    // mode 2 the end, and mode 3 keeps both ends around an ellipsis.
    for (const auto& [mode, pattern] : {std::pair(0, "/home/s.*mp4"), {1, "….*mp4"}, {2, "/ho.*…"}, {3, "/ho.*….*mp4"}})
        EXPECT_THAT(zkocore::utility::UTF16to8(font->Truncate(text, 80, mode)), testing::MatchesRegex(pattern));
}

TEST_F(DrawingTest, HandlesShareTheirObject)
{
    const std::uint32_t pixel = 0;
    ImageP first = BufferImageP(mSupplier.get(), 1, 1, 4, kPixelFormat_BGRA32, &pixel);
    ImageP second(first.Get());
    // Resetting to the object already held, and assigning a handle to itself, must both leave the
    // count at 2.
    second.Reset(first.Get());
    first = std::as_const(first);
    EXPECT_EQ(first->GetReferenceCount(), 2);
    second.Reset();
    EXPECT_EQ(first->GetReferenceCount(), 1);

    BrushP brush(mSupplier.get(), kRed);
    const BrushP copy = brush;
    // Replace gives this handle a new brush and leaves the shared one alone: the copy stays red
    // and is then its only holder.
    brush.Replace(mSupplier.get(), kBlue);
    EXPECT_EQ(std::pair(brush->GetColor(), copy->GetColor()), std::pair(kBlue, kRed));
    EXPECT_EQ(copy->GetReferenceCount(), 1);
}

TEST_F(DrawingTest, AnObjectWithAnotherOwnerOutlivesItsLastHandle)
{
    const std::unique_ptr<BrushInterface> owned(mSupplier->NewBrush(kRed));
    owned->SetKeepAtZero(true);
    // The temporary handle lets go of the brush at the end of this statement. Since the brush is
    // kept at zero, the unique_ptr remains the one that deletes it.
    BrushP(mSupplier.get(), kBlue).Reset(owned.get());
    EXPECT_FALSE(owned->IsBeingDestroyed());
    EXPECT_EQ(owned->GetColor(), kRed);
}

TEST(ResourceTest, ImagesAndCursorsComeFromTheModuleAtTheScreensResolution)
{
    const std::string plain = MakePNG(8, Qt::red);
    const std::string doubled = MakePNG(16, Qt::blue);
    const zkocore::EmbeddedFile files[] = {
        {"images/Dot.png", plain},
        {"images/Dot@2x.png", doubled},
        {"cursors/22000.png", plain},
        {"cursors/cursors.xml", "<Cursors><Cursor id='1' x='1' y='1'/><Cursor id='22000' x='3' y='4'/></Cursors>"},
    };
    const zkocore::ModuleInstance module(files);
    const utility::OS_ResourceManager resources(module);
    utility::ImageResourceCache cache;
    EXPECT_FALSE(cache.GetImage(resources, "Missing"));
    EXPECT_EQ(cache.GetImage(resources, "Dot").Get(), cache.GetImage(resources, "Dot").Get());

    for (const auto& [scale, color] : {std::pair("2", kBlue), std::pair("1", kRed)}) {
        // Qt reads the factor when its application object is set up, so it is set before the
        // driver is made. The cache serves both passes, so an image loaded earlier must not fix
        // the resolution.
        qputenv("QT_SCALE_FACTOR", scale);
        UIDriver driver;
        auto& image = AddAt<UI_StaticImage>(driver.OpenWindow(), {0, 0, 20, 20}, cache.GetImage(resources, "Dot"));
        // Either file shows as 8 by 8 units, centred in 20 by 20: (20 - 8) / 2 = 6, so (6, 6) is
        // its first pixel and (5, 5) still background.
        EXPECT_TRUE(IsNear(driver.GetPixel(image, {6, 6}), color)) << scale;
        EXPECT_TRUE(IsNear(driver.GetPixel(image, {5, 5}), GetColor(kColor_Window))) << scale;

        resources.ShowCursor(22000);
        EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(3, 4));
    }
    // The variable belongs to the whole process and would scale the tests that run later.
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace
} // namespace test
