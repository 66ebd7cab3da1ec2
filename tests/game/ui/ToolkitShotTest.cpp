// The toolkit's look: a test scene (a row and a column of buttons ordered by layouts, a bar, the
// cursor resting on a button with its number box, scan lines) drawn offscreen and compared with the
// stored image tests/game/golden/ui-toolkit.png within a tolerance.
// Set EMBER_UPDATE_GOLDEN=1 to write the stored image anew (look at it before committing).

#include "tests/game/ui/ShotBackend.h"

#include "engine/core/App.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Tessellate.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/text/TextRenderer.h"

#include "game/run/RuntimeDataMgr.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/CRTController.h"
#include "game/ui/CRTRenderFeature.h"
#include "game/ui/ColorMgr.h"
#include "game/ui/SimLayout_Tw.h"
#include "game/ui/SimUI_Bar.h"
#include "game/ui/SimUI_Bar_Point.h"
#include "game/ui/SimUI_Button.h"
#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace ember;
using views_test::ShotBackend;
namespace P = eng::Palette;

// The two literals are joined at compile time, so EMBER_SOURCE_DIR has to be defined as a string
// literal.
constexpr const char* kGolden = EMBER_SOURCE_DIR "/tests/game/golden/ui-toolkit.png";
// The name barPoint is registered under and the bar is given. Both uses must agree for the bar to
// find its pieces.
constexpr const char* kPointTemplate = "Prefab/Test/ShotBarPoint";
constexpr int kFrames = 30;                // start hooks, the layouts and the cursor's enter settle
constexpr int kChannelTolerance = 16;      // per channel, 0..255: font hinting and blending may move
// A 1920 by 1080 frame has 2073600 pixels, and 0.002 of that is 4147.2, so 4147 differing pixels
// pass and 4148 fail.
constexpr double kDifferentShare = 0.002;  // of all pixels may differ by more than that

std::shared_ptr<const eng::Sprite> solid(const std::string& name, int w, int h, std::uint32_t rgba) {
  auto image =
      std::make_shared<eng::Image>(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), rgba), name);
  return std::make_shared<const eng::Sprite>(name, image);
}

// Returns the renderer so the caller can adjust it: the cursor's number box raises the sorting
// order from 3 to 23, and the buttons recolour their title.
eng::TextRenderer* label(eng::Object* parent, const std::string& text, float size, eng::Color color) {
  auto* t = eng::createObject("Text", parent)->addComponent<eng::TextRenderer>();
  t->text = text;
  t->size = size;
  t->color = color;
  t->align = eng::HAlign::Center;
  t->verticalAlign = eng::VAlign::Middle;
  t->sortingOrder = 3;
  return t;
}

// A control as the screens build theirs: a cut-corner frame and a title; lit while the cursor is in.
SimUI_Button* button(eng::Object* parent, const std::string& title, eng::Vec2 size) {
  eng::Object* o = eng::createObject(title, parent);
  auto* frame = o->addComponent<eng::FrameRenderer>();
  frame->size = size;
  frame->cut = 0.15f;
  frame->fillColor = P::panel;
  frame->lineColor = P::mid;
  frame->lineWidth = 0.03f;
  eng::TextRenderer* text = label(o, title, 0.42f, P::bright);
  auto* b = o->addComponent<SimUI_Button>();
  // The touch area equals the drawn frame, so the button reacts exactly where it is seen.
  b->_triggerSize = size;
  // The callbacks hold references and not raw pointers, so one that runs after the frame or title
  // is gone finds an empty reference and does nothing.
  eng::Ref<eng::FrameRenderer> f = frame;
  eng::Ref<eng::TextRenderer> t = text;
  auto* enter = o->addComponent<eng::FeedbackPlayer>("FBs_OnCursorEnter");
  enter->add<eng::FeedbackEvent>([f, t] {
    if (f) f->fillColor = P::bright;
    if (t) t->color = P::background;
  });
  auto* exit = o->addComponent<eng::FeedbackPlayer>("FBs_OnCursorExit");
  // Puts back the two colours set at creation. Change them there and here together, or a button
  // looks different once the cursor has left it.
  exit->add<eng::FeedbackEvent>([f, t] {
    if (f) f->fillColor = P::panel;
    if (t) t->color = P::bright;
  });
  b->FBs_OnCursorEnter = enter;
  b->FBs_OnCursorExit = exit;
  return b;
}

SimLayout_Tw* layout(const std::string& name, eng::Vec3 at, SimLayout_Tw::ELayout type, float space) {
  eng::Object* o = eng::createObject(name);
  o->setPosition(at);
  auto* l = o->addComponent<SimLayout_Tw>();
  l->_layoutType = type;
  // Children are spread evenly around the layout's own position. Four buttons at a spacing of 3.2
  // have their centres at -4.8, -1.6, 1.6 and 4.8 from it, and the touch in the test relies on
  // this.
  l->_relativePosType = SimLayout_Tw::ERelativePos::Center;
  l->_space = space;
  // The buttons are added later without positions of their own, so their places come from this
  // ordering.
  l->_autoOrderOnCreate = true;
  return l;
}

// Builds one piece of the bar under the given parent. It is registered as a template, so the bar
// makes its pieces by name.
eng::Object* barPoint(eng::Object* parent) {
  eng::Object* o = eng::createObject("Point", parent);
  auto* point = o->addComponent<SimUI_Bar_Point>();
  auto* sr = o->addComponent<eng::SpriteRenderer>();
  point->_sr = sr;
  eng::Ref<eng::SpriteRenderer> r = sr;
  auto* show = o->addComponent<eng::FeedbackPlayer>("FBs_Show");
  show->add<eng::FeedbackEvent>([r] {
    if (r) r->color = P::white;
  });
  auto* hide = o->addComponent<eng::FeedbackPlayer>("FBs_Hide");
  hide->add<eng::FeedbackEvent>([r] {
    // Hiding only dims the piece, so an unlit point still shows in the picture.
    if (r) r->color = {0.25f, 0.3f, 0.25f, 1};
  });
  point->FBs_Show = show;
  point->FBs_Hide = hide;
  return o;
}

// Hands the bar back through the reference, because the test fills it only after the whole scene
// is built.
void buildScene(SimUI_Bar*& bar) {
  // The layer and the template are set up before the objects that name them: the cursor's collider
  // and the bar.
  eng::CollisionLayers::define(SimUI_Cursor::kCollisionLayer);
  eng::Resources::registerTemplate(kPointTemplate, barPoint);

  eng::Object* cam = eng::createObject("Main Camera");
  cam->addComponent<eng::Camera>();
  auto* feature = cam->addComponent<CRTRenderFeature>();
  // The feature and the controller below share this one material object.
  feature->material = CRTRenderFeature::MakeMaterial();
  auto* crt = cam->addComponent<CRTController>();
  crt->crtMaterial = feature->material;
  crt->scanLineCount = 270;  // four-pixel line pairs on a 1080-pixel screen, as the designs show
  // Moving lines would make the picture depend on the moment it is taken, and it could not match a
  // stored image.
  crt->autoScroll = false;

  eng::createObject("ColorMgr")->addComponent<ColorMgr>();
  eng::createObject("AnimationTimelineController")->addComponent<AnimationTimelineController>();
  auto* data = eng::createObject("RuntimeDataMgr")->addComponent<RuntimeDataMgr>();

  // The cursor: a ring that closes in over a control, with its number box.
  eng::Object* c = eng::createObject("Cursor");
  c->setPosition(SimUI_Cursor::kParkedPosition);
  c->addComponent<eng::BoxCollider>(eng::Vec2{0.1f, 0.1f}, SimUI_Cursor::kCollisionLayer);
  auto* cursor = c->addComponent<SimUI_Cursor>();
  auto* ring = c->addComponent<eng::LineRenderer>();
  for (eng::Vec2 p : eng::tessellate::circle({0, 0}, 0.42f, 48)) ring->points.push_back(p);
  // Joins the last point to the first, which closes the ring.
  ring->loop = true;
  ring->width = 0.035f;
  ring->color = P::pale;
  // The cursor's parts take orders 20 to 23 (ring, dot, box, number), above the 1 to 3 used by the
  // bar and the titles.
  ring->sortingOrder = 20;
  cursor->SR = c->addComponent<eng::SpriteRenderer>();
  cursor->SR->sortingOrder = 21;
  cursor->NormalSprite = solid("dot", 8, 8, eng::Image::pack(150, 200, 158, 255));
  cursor->ButtonSprite = solid("dot lit", 16, 16, eng::Image::pack(255, 255, 255, 255));
  eng::Object* kuang = eng::createObject("Kuang", c);
  kuang->setLocalPosition({0.75f, 0.6f});
  auto* box = kuang->addComponent<eng::FrameRenderer>();
  box->size = {0.8f, 0.55f};
  box->cut = 0.08f;
  box->fillColor = P::background;
  box->lineColor = P::bright;
  box->sortingOrder = 22;
  cursor->Kuang = kuang;
  cursor->Text = label(kuang, "", 0.36f, P::pale);
  cursor->Text->sortingOrder = 23;
  // The box starts hidden with an empty text, and ShowNum in the frame loop switches it on.
  kuang->setActive(false);
  // The test finds the cursor through this reference when it calls ShowNum.
  data->Cursor = OpaqueRef::Of<SimUI_Cursor>(cursor);

  SimLayout_Tw* row = layout("Row", {1.5f, 3.6f}, SimLayout_Tw::ELayout::Horizontal, 3.2f);
  for (const char* t : {"舰桥", "配置", "反应炉", "实验室"}) button(&row->object(), t, {2.9f, 1.3f});
  SimLayout_Tw* column = layout("Column", {-7.6f, 0.4f}, SimLayout_Tw::ELayout::Vertical, 1.7f);
  for (const char* t : {"START", "LAB", "EXIT"}) button(&column->object(), t, {3.0f, 1.4f});

  eng::Object* b = eng::createObject("Bar");
  b->setPosition({1.5f, -2.6f});
  eng::Object* pieces = eng::createObject("Layout", b);
  bar = b->addComponent<SimUI_Bar>();
  bar->_layout = pieces;
  bar->_layoutType = SimUI_Bar::LayoutType::Center;
  bar->_layoutSpace = 0.42f;
  bar->_pointTemplate = kPointTemplate;
  bar->_barHead = bar->_barTail = solid("end", 12, 60, eng::Image::pack(28, 177, 47, 255));
  bar->_bodyKuang = solid("kuang", 34, 58, eng::Image::pack(10, 61, 20, 255));
  // The point is smaller than the 34 by 58 piece behind it and is drawn one order higher. When
  // centred it leaves a rim of 6 pixels at the sides and 7 above and below.
  bar->_bodyPoint = solid("point", 22, 44, eng::Image::pack(35, 221, 59, 255));
  bar->_sortingOrder_kuang = 1;
  bar->_sortingOrder_point = 2;
}

// Fills why on success too, so the caller may print it whatever the result.
bool sameWithin(const eng::Image& got, const eng::Image& want, std::string& why) {
  // Sizes must match before the loop, which uses got's pixel count to index both images.
  if (got.width() != want.width() || got.height() != want.height()) {
    why = "size " + std::to_string(got.width()) + "x" + std::to_string(got.height()) + ", stored " +
          std::to_string(want.width()) + "x" + std::to_string(want.height());
    return false;
  }
  std::size_t different = 0;
  for (std::size_t i = 0; i < got.pixels().size(); ++i) {
    const std::uint32_t a = got.pixels()[i], b = want.pixels()[i];
    for (int shift = 0; shift < 24; shift += 8) {  // red, green, blue: the frame is opaque
      // Each channel is cast to int before subtracting. In unsigned arithmetic 10 - 20 would wrap
      // to a huge value and not give -10.
      const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
      // A difference of 16 either way still passes, and 17 counts.
      if (d > kChannelTolerance || d < -kChannelTolerance) {
        ++different;
        // One channel is enough: the pixel is counted once, even if all three are off.
        break;
      }
    }
  }
  const double share = static_cast<double>(different) / static_cast<double>(got.pixels().size());
  why = std::to_string(different) + " pixels differ (" + std::to_string(share * 100) + " %)";
  return share <= kDifferentShare;
}

TEST(ToolkitShot, MatchesTheStoredImage) {
  auto backend = std::make_unique<ShotBackend>();
  // Taken before the move below, which leaves the unique_ptr empty. The world then owns the
  // backend, so this reference is good only while the world lives.
  ShotBackend& shot = *backend;
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 0});
  SimUI_Bar* bar = nullptr;
  world.batch([&] { buildScene(bar); });
  bar->Pub_Init(12, 7);
  // Works out to pixel 1270, 900: the row's centre at x 1.5 plus half a spacing of 1.6. The finger
  // is never lifted, so the cursor is still on the button when the frame is taken.
  shot.input().touchDown({960 + 100 * 1.5f + 160, 540 + 100 * 3.6f});  // on the third button of the row
  for (int i = 0; i < kFrames; ++i) {
    world.runFrame();
    // Called after the sixth frame, so 24 more are drawn with the number showing before the
    // picture is taken.
    if (i == 5) RuntimeDataMgr::Instance()->Cursor.As<SimUI_Cursor>()->ShowNum(17);
  }
  const std::shared_ptr<eng::Image> frame = shot.offscreen().frame();
  ASSERT_TRUE(frame);

  // Only the variable's presence is tested, so even an empty value or 0 rewrites the stored image.
  // The run is then reported as skipped, since nothing was compared.
  if (std::getenv("EMBER_UPDATE_GOLDEN")) {
    shot.offscreen().savePng(kGolden);
    GTEST_SKIP() << "wrote " << kGolden;
  }
  // Stops here with a hint on how to create the image, before the loader is asked for a file that
  // is not there.
  ASSERT_TRUE(std::filesystem::exists(kGolden)) << "no stored image; run with EMBER_UPDATE_GOLDEN=1";
  const std::shared_ptr<eng::Image> stored = eng::imageLoader()->load(kGolden);
  ASSERT_TRUE(stored);
  std::string why;
  const bool same = sameWithin(*frame, *stored, why);
  // The process id in the name keeps test runs going on at the same time from overwriting each
  // other's picture.
  const auto actual =
      std::filesystem::temp_directory_path() / ("ui-toolkit-actual-" + std::to_string(::getpid()) + ".png");
  // Written only on a mismatch, so the path in the message below leads to a real file whenever
  // that message is printed.
  if (!same) shot.offscreen().savePng(actual);
  EXPECT_TRUE(same) << why << "; this frame: " << actual;
}

}  // namespace
