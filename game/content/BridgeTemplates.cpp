// BridgeTemplates: the bridge, read off its design (layout pixels, then world units).

#include "game/content/BridgeTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackHold.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ChromeTemplates.h"
#include "game/content/ScreenDrawing.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/bridge/SimUI_Button_Planet.h"
#include "game/ui/ContentRatio.h"
#include "game/ui/SimLayout_Tw.h"
#include "game/ui/SimUI_Button.h"

#include <algorithm>
#include <string>

namespace ember {

namespace {

namespace Palette = eng::Palette;
using draw::at;
using draw::localPx;
using draw::px;

// Layers are counted from this level: the viewport frame lies at 18, its stars at 19, a bar's
// track at 21, its lit part at 22, balls and most texts at 24.
constexpr int kOrder = 20;  // the chrome's level
constexpr unsigned kTwoCuts = eng::FrameRenderer::kTopLeft | eng::FrameRenderer::kBottomRight;
// The centres of viewport and card are page pixels. The offsets further down are measured from the
// centre of their own part, with y growing downward.
constexpr eng::Vec2 kViewportCentre{649, 434};
constexpr eng::Vec2 kViewportSize{840, 842};
constexpr eng::Vec2 kCardCentre{1499, 404};
constexpr eng::Vec2 kCardSize{802, 571};
constexpr float kPlanetRadius = 241;
constexpr float kPlanetRise = 15;  // planet centre above the viewport's
// The card is 802 wide, so its edges lie at -401 and 401; these bounds leave margins of 43 and 41
// pixels.
constexpr float kCardLeft = -358, kCardRight = 360;
// Four rows fall at -110, -34, 42 and 118. The last bar, 34 high, ends at 135, just above the
// divider at 147; a fifth row would cross it.
constexpr float kRowFirstY = -110, kRowPitch = 76;  // room for four rows above the cost
constexpr float kBarLeft = -209, kBarRight = 230, kBarHeight = 34;
constexpr float kBallsX = -300, kBallsHeight = 34;
constexpr float kCountEm = 26;                 // "×2400" fits between one ball and the bar
constexpr float kBoltSize = 70, kBoltGap = 6;  // the fare's lightning, left of its number

// --- timings, seconds of scaled time
constexpr float kShowSeconds = 0.2f;
constexpr float kTravelOutSeconds = 0.9f;
constexpr float kTravelInSeconds = 0.6f;
constexpr float kShotSeconds = 0.35f;

// Appends one scaling step to the player. Steps play in the order they are added, so the order of
// calls matters to the callers.
void scaleTo(eng::FeedbackPlayer& player, eng::Object* target, eng::Vec3 to, float seconds) {
  auto& s = player.add<eng::FeedbackScale>();
  s.target = target;
  s.destination = to;
  s.duration = seconds;
}

// --- one composition row: balls, bar and the share

// Stretches the lit part of a row's bar from its zero point to the mask the row moves.
class FillToMask final : public eng::Component {
 public:
  eng::Ref<eng::FrameRenderer> lit;
  eng::Ref<eng::Object> zero;
  eng::Ref<eng::Object> mask;

 protected:
  // Done in the late update, so a mask moved earlier in the frame is followed in that same frame.
  // Zero point, mask and lit part are all children of the row, which is why their local positions
  // can be compared directly.
  void onLateUpdate() override {
    if (!lit || !zero || !mask) return;
    const float from = zero->localPosition().x;
    const float to = mask->localPosition().x;
    // With the zero point at -209 and the mask halfway at 10.5, the lit part is 219.5 pixels wide
    // and centred at -99.25. A mask left of the zero point gives width 0 instead of a negative
    // one.
    lit->size.x = std::max(0.0f, to - from);
    // The frame extends both ways from its centre, so it has to sit midway for its left edge to
    // stay on the zero point.
    lit->object().setLocalPosition({(from + to) / 2, 0, 0});
  }
};

eng::Object* buildRow(eng::Object* parent) {
  eng::Object* row = eng::createObject("ContentRatio", parent);
  auto* ratio = row->addComponent<ContentRatio>();
  // Index 0 holds the picture of one ball, index 2 that of three.
  for (int n = 1; n <= 3; ++n) ratio->sprite123.push_back(eng::Sprites::load("Image/Bridge/Balls" + std::to_string(n)));
  eng::Object* balls = eng::createObject("Balls", row);
  balls->setLocalPosition(localPx(kBallsX, 0));
  // At that density a sprite is 0.28 units high, so dividing the wanted height by 0.28 gives the
  // scale. Art of another size needs another divisor.
  const float ballScale = px(kBallsHeight) / 0.28f;  // the 28-pixel sprites at 100 pixels per unit
  balls->setLocalScale({ballScale, ballScale, 1});
  auto* sr = balls->addComponent<eng::SpriteRenderer>();
  sr->sortingOrder = kOrder + 4;
  ratio->SR = sr;
  // A pile past three balls: one ball and its count, between the ball and the bar.
  auto* count = draw::text(row, "Count", "", kCountEm, Palette::pale, kOrder + 4, eng::HAlign::Left);
  // The text starts at -300 + 17 + 4 = -279, which leaves 70 pixels before the bar at -209. It
  // hangs on the row, not on the balls, so their scale does not touch it.
  count->object().setLocalPosition(localPx(kBallsX + kBallsHeight / 2 + 4, 0));
  ratio->Count = count;

  const float width = kBarRight - kBarLeft;
  // at() takes page pixels even below the row, so the bar's centre offset of 10.5 is added to the
  // page centre, 960 by 540.
  draw::frame(at("Track", row, {960 + (kBarLeft + kBarRight) / 2, 540}), {width, kBarHeight}, {0, 0, 0, 0},
              Palette::dim.withAlpha(0.6f), kOrder + 1, 0);
  eng::Object* zero = eng::createObject("ZeroPoint", row);
  zero->setLocalPosition(localPx(kBarLeft, 0));
  eng::Object* full = eng::createObject("FullPoint", row);
  full->setLocalPosition(localPx(kBarRight, 0));
  // A bare position marker that clips nothing. It starts on the zero point, so the bar is empty
  // until the mask is moved.
  eng::Object* mask = eng::createObject("Mask", row);
  mask->setLocalPosition(localPx(kBarLeft, 0));
  auto* lit = draw::frame(eng::createObject("Lit", row), {0, kBarHeight}, {0, 0, 0, 0}, Palette::bright, kOrder + 2, 0);
  auto* fill = row->addComponent<FillToMask>();
  fill->lit = lit;
  fill->zero = zero;
  fill->mask = mask;

  auto* share = draw::text(row, "Ratio", "", 40, Palette::pale, kOrder + 4, eng::HAlign::Right);
  share->object().setLocalPosition(localPx(kCardRight, 0));
  // ContentRatio gets the same mask object as FillToMask; that shared object is the only link
  // between the two.
  ratio->Mask = mask;
  ratio->ZeroPoint = zero;
  ratio->FullPoint = full;
  ratio->Ratio = share;
  return row;
}

// --- the planet card

// Keeps an icon a gap left of a right-aligned number, however wide the number is.
class StayLeftOfText final : public eng::Component {
 public:
  eng::Ref<eng::TextRenderer> text;
  float gap = 0;        // world units between the icon's right edge and the text
  float halfWidth = 0;  // the icon's half width, world units

 protected:
  // Icon and text must share a parent, as their local positions are compared. With no text set,
  // the icon stays where it was placed.
  void onLateUpdate() override {
    if (!text) return;
    // A right-aligned text has its origin at its right edge, so the left edge lies one scaled
    // width back. For a number at 360 that is 200 pixels wide, the edge is 160; a gap of 6 and a
    // half width of 35 put the icon's centre at 119.
    const float left = text->object().localPosition().x - text->layout().width * text->object().localScale().x;
    const eng::Vec3 at = object().localPosition();
    object().setLocalPosition({left - gap - halfWidth, at.y, at.z});
  }
};

eng::Object* buildCard(eng::Object* parent) {
  eng::Object* card = eng::createObject("PlanetCard", parent);
  draw::frame(card, kCardSize, Palette::pale.withAlpha(0.85f), Palette::panel, kOrder, kTwoCuts, 22, 2.5f);
  auto* name = draw::text(card, "PlanetNameText", "", 64, Palette::pale, kOrder + 4, eng::HAlign::Left);
  name->bold = true;
  name->object().setLocalPosition(localPx(kCardLeft, -223));
  auto* size = draw::text(card, "PlanetSize", "", 34, Palette::bright, kOrder + 4, eng::HAlign::Right);
  size->object().setLocalPosition(localPx(kCardRight, -218));
  for (float y : {-164.0f, 147.0f})
    draw::line(card, "Divider", {{kCardLeft, y}, {kCardRight, y}}, 2, Palette::dim, kOrder + 1);

  // Left empty here; the button component below receives this holder together with the name of the
  // row template.
  eng::Object* rows = eng::createObject("Layout", card);
  rows->setLocalPosition(localPx(0, kRowFirstY));
  auto* layout = rows->addComponent<SimLayout_Tw>();
  layout->_layoutType = SimLayout_Tw::ELayout::Vertical;
  layout->_space = px(kRowPitch);
  layout->_alwaysOrdering = true;

  auto* costLabel = draw::text(card, "CostLabel", "跃迁消耗", 38, Palette::bright, kOrder + 4, eng::HAlign::Left);
  costLabel->object().setLocalPosition(localPx(kCardLeft, 220));
  auto* bolt = draw::sprite(card, "Bolt", "Image/Icons/bolt", kBoltSize, Palette::pale, kOrder + 4);
  // Only the height of 220 lasts: StayLeftOfText replaces the x as the width of the cost changes.
  bolt->object().setLocalPosition(localPx(170, 220));
  auto* cost = draw::text(card, "Cost", "", 80, Palette::pale, kOrder + 4, eng::HAlign::Right);
  cost->bold = true;
  cost->object().setLocalPosition(localPx(kCardRight, 216));
  auto* beside = bolt->object().addComponent<StayLeftOfText>();
  beside->text = cost;
  beside->gap = px(kBoltGap);
  beside->halfWidth = px(kBoltSize / 2);

  // The card unfolds from its middle line when drawn.
  auto* show = card->addComponent<eng::FeedbackPlayer>("FBs_Show");
  // The callback outlives this function inside the player, so it holds a Ref and tests it before
  // touching the card.
  eng::Ref<eng::Object> self = card;
  // Must come before the scaling step: it squashes the card to a twentieth of its height, from
  // which the next step grows it back to full size.
  show->add<eng::FeedbackEvent>([self] {
    if (self) self->setLocalScale({1, 0.05f, 1});
  });
  scaleTo(*show, card, {1, 1, 1}, kShowSeconds);

  auto* button = card->addComponent<SimUI_Button_Planet>();
  // The whole card takes the tap, not just a part of it.
  button->_triggerSize = draw::sizePx(kCardSize);
  button->Layout = rows;
  button->PlanetNameText = name;
  button->PlanetSize = size;
  button->Cost = cost;
  button->Template_ContentRatio = std::string(kContentRatioRow);
  button->FBs_Show = show;
  return card;
}

// Filled gives the bright main button with dark bold text, as for the travel; otherwise a quieter
// panel with bright text, as for the search. The caller gets the component, and reaches the object
// through it.
SimUI_Button* button(eng::Object* parent, const char* name, const char* label, eng::Vec2 centre, eng::Vec2 size,
                     bool filled) {
  eng::Object* root = at(name, parent, centre);
  draw::frame(root, size, filled ? Palette::pale : Palette::mid, filled ? Palette::bright : Palette::panel, kOrder,
              filled ? kTwoCuts : eng::FrameRenderer::kBottomRight, 18, filled ? 3 : 2.5f);
  auto* t =
      draw::text(root, "Label", label, filled ? 56 : 48, filled ? Palette::background : Palette::bright, kOrder + 1);
  t->bold = filled;
  auto* b = root->addComponent<SimUI_Button>();
  b->_triggerSize = draw::sizePx(size);
  return b;
}

// Corner marks of the viewport's sight, inset from the planet.
void cornerMarks(eng::Object* parent) {
  // dx and dy point from each corner towards the middle. The first mark runs from (-290, -243) up
  // to (-290, -306) and across to (-227, -306).
  constexpr float arm = 63;
  const struct {
    float x, y, dx, dy;
  } corners[] = {{-290, -306, 1, 1}, {291, -306, -1, 1}, {-290, 278, 1, -1}, {291, 278, -1, -1}};
  for (const auto& c : corners)
    draw::line(parent, "Corner", {{c.x, c.y + c.dy * arm}, {c.x, c.y}, {c.x + c.dx * arm, c.y}}, 4, Palette::pale,
               kOrder + 3);
}

eng::Object* buildBridge(eng::Object* parent) {
  eng::Object* root = MakePageRoot("BridgePageRoot", parent, {std::string(RAM::NAVIGATIONPAGE)});
  eng::Object* viewport = at("Viewport", root, kViewportCentre);
  draw::frame(viewport, kViewportSize, Palette::mid, Palette::background, kOrder - 2, kTwoCuts, 40, 2.5f);
  // The star field is 40 pixels smaller each way, which keeps it 20 pixels off the frame on every
  // side.
  draw::starfield(viewport, kViewportSize - eng::Vec2{40, 40}, 90, 3u, kOrder - 1);
  eng::Object* planet = eng::createObject("Sight", viewport);
  planet->setLocalPosition(localPx(0, -kPlanetRise));
  auto* orbit = draw::line(planet, "Orbit", draw::ellipse({0, 0}, 330, 330, 0, 120), 2, Palette::dim, kOrder);
  orbit->loop = true;
  // The planet has its own object below the sight because the travel scales it; the orbit line
  // beside it keeps its size.
  eng::Object* world = eng::createObject("World", planet);
  draw::wirePlanet(world, kPlanetRadius, kOrder);
  cornerMarks(viewport);

  // The shot: a beam from the ship below the sight up into the planet.
  eng::Object* beam = eng::createObject("Beam", viewport);
  // The beam's origin is its lower end, and the ray is drawn 400 pixels up from there to the
  // viewport's centre. Scaling y from 0 to 1 therefore makes it grow upward from the ship's side;
  // an origin in the middle would make it spread both ways.
  beam->setLocalPosition(localPx(0, 400));
  draw::line(beam, "Ray", {{0, 0}, {0, -400}}, 8, Palette::pale, kOrder + 2);
  // Flat and switched off at rest, which is also the state the shot's last steps return it to.
  beam->setLocalScale({1, 0, 1});
  beam->setActive(false);

  eng::Object* cards = at("CardLayout", root, kCardCentre);
  auto* search = button(root, "BTN_Search", "搜索", {1249, 782}, {302, 146}, false);
  auto* travel = button(root, "BTN_Travel", "跃迁 »", {1660, 782}, {481, 146}, true);
  // The look of a button whose tap would do nothing: a search with a card shown or during a
  // replay, a travel during a replay.
  const auto replaying = [] {
    // The data manager is asked anew at each test, and its absence counts as no replay.
    const RuntimeDataMgr* data = RuntimeDataMgr::Instance();
    return data && data->IsLinkRunning;
  };
  draw::dimWhile(&search->object(), [replaying] {
    // Both an empty list and an unset first entry count as no card shown.
    const NavigationController* nav = NavigationController::Instance();
    return replaying() || (nav && !nav->Cards.empty() && nav->Cards[0]);
  });
  draw::dimWhile(&travel->object(), replaying);

  // The travel: the planet falls away to a point, then the next one rises into the sight.
  auto* travelFx = root->addComponent<eng::FeedbackPlayer>("FBs_Travel");
  scaleTo(*travelFx, world, {0.05f, 0.05f, 1}, kTravelOutSeconds);
  // Shrinking and growing drive the same scale, so the hold keeps them apart: 0.9 seconds out,
  // then 0.6 back in.
  travelFx->add<eng::FeedbackHold>();
  scaleTo(*travelFx, world, {1, 1, 1}, kTravelInSeconds);
  auto* shootFx = root->addComponent<eng::FeedbackPlayer>("FBs_Shooting");
  auto& on = shootFx->add<eng::FeedbackSetActive>();
  on.target = beam;
  // The beam is switched on before it grows. It takes 0.35 seconds to extend and half that, 0.175,
  // to fall back.
  scaleTo(*shootFx, beam, {1, 1, 1}, kShotSeconds);
  shootFx->add<eng::FeedbackHold>();
  scaleTo(*shootFx, beam, {1, 0, 1}, kShotSeconds / 2);
  // Without this hold the beam would be switched off before its retreat could be seen.
  shootFx->add<eng::FeedbackHold>();
  auto& off = shootFx->add<eng::FeedbackSetActive>();
  off.target = beam;
  off.active = false;

  // Added last, since it is handed the card holder, both effects and both buttons built above.
  auto* nav = root->addComponent<NavigationController>();
  nav->Template_Card = std::string(kPlanetCard);
  nav->CardLayout = cards;
  nav->FBs_Travel = travelFx;
  nav->FBs_Shooting = shootFx;
  nav->Search = search;
  nav->BTN_Travel = travel;
  return root;
}

}  // namespace

// The page refers to the card template by name and the card to the row template, so all three
// names have to be registered before a bridge page is filled.
void RegisterBridgeTemplates() {
  eng::Resources::registerTemplate(std::string(kBridgePage), buildBridge);
  eng::Resources::registerTemplate(std::string(kPlanetCard), buildCard);
  eng::Resources::registerTemplate(std::string(kContentRatioRow), buildRow);
}

}  // namespace ember
