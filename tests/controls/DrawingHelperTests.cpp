/*
 * Checks the drawing helpers behind the controls: rounding rectangles to pixels, sharing image
 * resources, choosing a button's picture, and colouring and moving header bars. The rounding test
 * is plain arithmetic and needs no window; the others run in the fixture's view, where images are
 * compared by pointer and painted results by pixels read back.
 */
#include "ControlsFixture.h"
#include "PictureButtons.h"
#include "PixelSnapping.h"
#include "UIResources.h"
#include "VNTBar.h"

#include <zkoui/Theme.h>

namespace VNT {
namespace {

using namespace VNTUI;
using namespace zkoui::controls;
using zkoui::RectF;

using DrawingHelperTest = ControlsFixture;

TEST(PixelSnapping, EdgesGoOutwardOrToTheNearestPixelWithHalvesUpward)
{
    // Outward takes -2.5 to -3 and 10.25 to 11. Nearest takes 10.25 to 10 and sends halves up, so
    // -2.5 becomes -2 and 0.5 becomes 1. The whole edge 20 stays put in both modes.
    const RectF rect = RectF::FromEdges(-2.5f, 0.5f, 10.25f, 20.0f);
    EXPECT_EQ(SnapRectToPixels(rect, SnapMode::kOutward), RectF::FromEdges(-3, 0, 11, 20));
    EXPECT_EQ(SnapRectToPixels(rect, SnapMode::kNearest), RectF::FromEdges(-2, 1, 10, 20));
}

TEST_F(DrawingHelperTest, ResourcesLastUntilTheirLastUserGoes)
{
    auto older = std::make_unique<UIResourcesHolder>();
    const zkoui::drawing::ImageP image = GetUIImage("P_Save_Sm_N");
    ASSERT_TRUE(image);
    {
        const UIResourcesHolder newer;
        // The holders overlap, so the image must stay the same object; only when the newer one
        // leaves its block may the manager go.
        older.reset();
        EXPECT_EQ(GetUIImage("P_Save_Sm_N").Get(), image.Get());
    }
    EXPECT_EQ(GetResourceManager(), nullptr);
}

TEST_F(DrawingHelperTest, APictureButtonLooksPressedOnlyWhileItIsDownAndEnabled)
{
    const UIResourcesHolder resources;
    const std::string theme = zkoui::ui::GetIconType() == zkoui::ui::kIconType_Dark ? "_D" : "";
    const auto button = AddPictureButton(mView, "Crop", "P_Crop_Sm", u"Crop", [](const auto&) {});
    const auto shows = [&](const std::string& inName) {
        return button->GetPicture() && button->GetPicture().Get() == GetUIImage(inName + theme).Get();
    };
    button->UI_SetLocalRectF({0, 0, 20, 20});
    mUser.Press(*button, {10, 10});
    EXPECT_TRUE(shows("P_Crop_Sm_R"));
    mUser.Release();
    EXPECT_TRUE(shows("P_Crop_Sm_N"));

    button->SetSpringLoaded(false);
    // On counts as pressed here, so the picture stays down after the click until disabling
    // overrides it.
    SetButtonImage(*button, "P_Crop_Sm", kState_Pressed | kState_On);
    mUser.Click(*button);
    EXPECT_TRUE(shows("P_Crop_Sm_R"));
    button->UI_SetDisabled(true);
    EXPECT_TRUE(shows("P_Crop_Sm_N"));
}

TEST_F(DrawingHelperTest, AHeaderBarHasAFaceAndShowsItsCaption)
{
    const auto bar = mView.AddChild<VNTBar>();
    bar->UI_SetLocalRectF({10, 10, 200, 20});
    EXPECT_NE(mUser.GetPixel(*bar, {150, 10}), mUser.GetPixel(mView, {150, 100}));
    const auto blank = mUser.GetPixels(*bar);
    bar->SetText(u"Video");
    EXPECT_NE(mUser.GetPixels(*bar), blank);
}

TEST_F(DrawingHelperTest, HeaderBarsTakeTheirTonesFromTheThemeAndCanChangePlaces)
{
    // Doubling gives 0.5, 1 and 1.5; the last is capped at 1, and alpha is not scaled.
    EXPECT_EQ(ScaledColor({0.25f, 0.5f, 0.75f, 0.25f}, 2), (zkoui::drawing::ColorRGBA{0.5f, 1, 1, 0.25f}));

    const auto first = mView.AddChild<VNTBar>();
    const auto second = mView.AddChild<VNTBar>();
    EXPECT_FLOAT_EQ(first->GetColors().shade.green, zkoui::ui::GetColor(293).green * 1.4f * 0.88f);

    first->UI_SetLocalRectF({0, 0, 100, 20});
    second->UI_SetLocalRectF({5, 30, 50, 10});
    SwapLocalRects(*first, *second);
    EXPECT_EQ(PlaceOf(*first), (WidgetRect{5, 30, 55, 40}));
    EXPECT_EQ(PlaceOf(*second), (WidgetRect{0, 0, 100, 20}));
}

} // namespace
} // namespace VNT
