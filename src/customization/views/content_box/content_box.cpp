/*
 * Builds and runs a scrolling box of item sections that opens over the menus. Rendering makes the
 * list, its close buttons and the arrow, and has to come first, because the other steps work on
 * that list. The Add methods turn model sections into holders and keep them in five lists, one for
 * each layout, and a position in one of these lists is the index that the Update methods expect.
 * Push and Pop open and close the box and keep its animation, highlighted button, swipe resistance
 * and hidden tiles in step. A box with swap sections also starts a routine that builds their
 * comparison panels ahead, one in a frame.
 */
#include "customization/views/content_box/content_box.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "app/scenes/main_menu.h"
#include "customization/model/set_sections.h"
#include "customization/model/simple_sections.h"
#include "customization/views/content_box/card_commands.h"
#include "customization/views/content_box/more_below.h"
#include "customization/views/content_box/set_sections.h"
#include "customization/views/content_box/simple_section.h"
#include "customization/views/dummy_section.h"
#include "domain/constants/constants_sounds.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_view.h"
#include "framework/view_kit.h"
#include "host/core/log.h"
#include "host/core/scope_exit.h"
#include "host/scene/node.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"

namespace {

// Push plays this clip and Pop reverses it, so it has to name the clip that RenderPipeline adds.
constexpr const char* kScaleClip = "cbScaleUp";
/// How much harder the menu pages are to leave while a box is open.
constexpr int kOpenSwipeResistance = 15;
/// The room after the last section.
constexpr float kSpacerHeight = 50;
/// The order that lifts a child of the list above its neighbours.
constexpr int kFocusOrder = 15;
/// The list's window. The tab bar and the deck's top edge would lie over the lower 175 of a window 975 high, so it is
/// that much shorter and raised by half of it: its top and close button stay where they were, and nothing covers it.
constexpr float kViewWidth = 1076;
constexpr float kViewHeight = 800;
// Half of the 175 taken off: (975 - 800) / 2 = 87.5.
constexpr float kViewLift = (975 - kViewHeight) / 2;
/// The frame drawn around the window, at twice its size: it rises 55.5 above the window and ends 35 below it.
constexpr float kFrameHeight = 890;
// 400 + 55.5 - 445 = 10.5, which puts the frame's top at 455.5 and its bottom at -434.5, around a
// window that reaches from 400 to -400.
constexpr float kFrameY = kViewHeight / 2 + 55.5f - kFrameHeight / 2;
/// How long after the menus come up a swap box begins to build its panels ahead.
constexpr float kStatsAheadDelay = 2;
/// The sign that the list goes on, on the frame's lower edge.
constexpr float kMoreBelowY = -10;
constexpr float kMoreBelowScale = 0.6f;

/// A position in one of the box's lists; anything else is a caller's mistake.
template <class Holder>
const Ref<Holder>& At(const std::vector<Ref<Holder>>& list, int index, const char* kind) {
  // The size is cast to int so that a negative index is compared as a negative number. Index 3 in
  // a list of three throws, and the message ends in "3 of 3".
  if (index < 0 || index >= int(list.size())) {
    throw std::out_of_range(std::string("A content box has no ") + kind + " section " + std::to_string(index) + " of " +
                            std::to_string(list.size()));
  }
  // The reference points into the list itself and must not be kept across an insertion or a clear.
  return list[index];
}

/// A card that must be there.
Ref<IMCollectable> Required(Ref<IMCollectable> card, int row) {
  // Rows give null for a position past their end; here that becomes an exception, before the
  // caller has changed anything.
  if (!card) throw std::out_of_range("A set has no card " + std::to_string(row));
  return card;
}

/// Whether a catalogue section has something to show.
bool HasSets(const auto& section) { return section && !section->isNull() && !section->isEmpty(); }

}  // namespace

// The match is exact and case-sensitive: "red belt" gives 255, 79, 79, while "Red Belt" falls back
// to white, as does every title that is not listed.
Color GetSectionColor(std::string_view title) {
  // The transparent comparison lets a string_view be looked up without building a string, and the
  // table is made once, at the first call.
  static const std::map<std::string, Color, std::less<>> colors = {
      {"white belt", {255, 255, 255, 255}},  {"yellow belt", {255, 255, 158, 255}},
      {"orange belt", {255, 190, 94, 255}},  {"red belt", {255, 79, 79, 255}},
      {"green belt", {158, 255, 92, 255}},   {"blue belt", {154, 247, 255, 255}},
      {"purple belt", {255, 158, 255, 255}}, {"brown belt", {255, 181, 124, 255}},
      {"black belt", {165, 165, 165, 255}},
  };
  const auto found = colors.find(title);
  return found == colors.end() ? Color{255, 255, 255, 255} : found->second;
}

template <class T>
void PContentBox<T>::RenderPipeline() {
  // The close commands take the box as an IMStackable, so it is converted once for both buttons.
  const Ref<IMStackable> self = Ref<PContentBox>(*this);
  scrollView = MFactory::CreateMScrollView(this->root, MSpriteCache::Get("Customization_Popup"), "ContentBox",
                                           Layout::VERTICAL, 0, kViewLift, 1);
  // The container's size is doubled by its scale of 2: 540 by 445 becomes 1080 by 890, just wider
  // than the window and as high as the frame.
  scrollView->SetSize(kViewWidth, kViewHeight)
      .SetContianerSize(540, kFrameHeight / 2)
      .SetContainerTransform(-4, kFrameY, 2);
  scrollView->Content()->SetVerticalLayoutParams(Anchor::MiddleCenter, 10);
  scrollView->EnableScrollPCBHider();

  // Holders from an earlier render belong to the list that has just been replaced, so none may
  // stay.
  sections.clear();
  setSections.clear();
  setSectionsBar.clear();
  setSectionsCustom.clear();
  setSectionsSwap.clear();

  // A tap beside the box closes it.
  const Ref<MCanvas> closeLayer = MFactory::NULL_WORLD(scrollView)->OverrideSorting(0).AddRaycaster().SetName("CLOSE");
  backgroundClose = MFactory::CreateMButton(closeLayer, nullptr, "bgClose", content_box::Close(self), 0, 0, 1);
  // Alpha 0 hides the picture while the button still takes taps, and 1500 by 2200 reaches past the
  // window of 1076 by 800 on all sides.
  backgroundClose->SetSize(1500, 2200).MImage()->SetAlpha(0);

  // The lift is taken off because the list, its parent, is already raised by it: 375.5 inside the
  // list is 463 outside.
  closeBG = MFactory::CreateMImage(scrollView, MSpriteCache::Get("X_Wood_Bg"), "closeBG", 460, 463 - kViewLift, 1);
  close = MFactory::CreateMButton(closeBG, MSpriteCache::Get("X_Wood"), "close", content_box::Close(self), 12, 20, 1);
  close->EnableBloopAndTrackHolding("cardOnSelect");

  // Two whole tiles fill the window, so nothing else tells that the list goes on.
  moreBelow = MFactory::CreateMImage(scrollView, MSpriteCache::Get("Event_Arrow_R"), "moreBelow", 0,
                                     kMoreBelowY - kViewHeight / 2, kMoreBelowScale);
  moreBelow->SetRotation(-90).RemoveMaterial();
  // Starts hidden, and is then handed to the component that watches it. Its height of -410 lies
  // between the window's edge at -400 and the frame's at -434.5.
  moreBelow->Disable();
  scrollView->GetNode().Add<CBMoreBelow>().Watch(moreBelow);

  // The clip waits for Push; played automatically, it would run as soon as the box is made.
  this->root->EnableAnimations().Animations().AddPreMadeAnimation("contentBox/cbScaleUp").PlayAutomatically(false);
}

// Optional. Without a hider, opening and closing leave the tiles and the scroll position alone.
template <class T>
PContentBox<T>& PContentBox<T>::EnableHider(float treshold) {
  scrollView->EnableScrollHider(treshold);
  return *this;
}

// Also optional: when it is set, opening the box turns the button on and closing turns it off.
template <class T>
PContentBox<T>& PContentBox<T>::SetHighlighBtn(Ref<MButton> button) {
  highlighBtn = std::move(button);
  return *this;
}

// May be called before the sections are added, since Finish moves the spacer back to the end after
// each of them.
template <class T>
PContentBox<T>& PContentBox<T>::AddDummySectionFix() {
  const Ref<MSVContent> stack =
      MFactory::CreateMSVContent(scrollView->Content(), "dummySection", Layout::VERTICAL, /*destroyFitter=*/true, 0, 0);
  dummy = New<PCBDummySectionFix>(stack);
  dummy->Render().SetLayoutHeight(kSpacerHeight);
  return *this;
}

// Adding sections.

template <class T>
template <class Holder, class Model>
Ref<Holder> PContentBox<T>::Build(const Ref<Model>& model, bool renderAdditionalData, bool renderLocked, bool renderNew,
                                  bool renderBackground, bool colorize) {
  const Ref<Holder> holder = Begin<Holder>(model, renderAdditionalData, renderLocked, renderNew, renderBackground);
  // Decided at compile time: a holder type without a Populate that takes the scroll view skips
  // this step. The tiles come before the title and colour that Finish sets.
  if constexpr (requires { holder->Populate(scrollView); }) holder->Populate(scrollView);
  Finish(holder, model, colorize);
  return holder;
}

// The first half of Build, kept apart so that AddSetsTo can spread the filling of one section over
// several calls.
template <class T>
template <class Holder, class Model>
Ref<Holder> PContentBox<T>::Begin(const Ref<Model>& model, bool renderAdditionalData, bool renderLocked, bool renderNew,
                                  bool renderBackground) {
  const Ref<Holder> holder = New<Holder>(content_box::NewStack(scrollView->Content()));
  // Data, box and switches are all set before Render, because the cards take them over while they
  // are being made.
  holder->SetSharedData(model).SetContentBox(Ref<PContentBox>(*this));
  holder->ShowAdditionalData(renderAdditionalData)
      .ShowLocked(renderLocked)
      .ShowBackground(renderBackground)
      .ShowNew(renderNew)
      .Render();
  return holder;
}

template <class T>
template <class Holder, class Model>
void PContentBox<T>::Finish(const Ref<Holder>& holder, const Ref<Model>& model, bool colorize) {
  holder->SetTitle(model->getId());
  // The id is both the title and the key of the colour, so a section called "blue belt" gets 154,
  // 247, 255. Without colorize the title bar keeps the colour it had.
  if (colorize) holder->ColorizeSplitter(GetSectionColor(model->getId()));
  // The spacer stays last.
  if (dummy) dummy->Root()->SetHierarchyPosition(-1);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSection(const Ref<SimpleSection<T>>& section, bool renderAdditionalData,
                                           bool renderLocked, bool renderNew, bool renderBackground) {
  // A section that is null, absent or empty is passed over without an error and takes no position
  // in the list, so indexes count only the sections that were built.
  if (!HasSets(section)) return *this;
  sections.push_back(Build<PCBSection<T>>(section, renderAdditionalData, renderLocked, renderNew, renderBackground,
                                          /*colorize=*/false));
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSection(const Ref<SetSection<T>>& section, bool renderAdditionalData,
                                           bool renderLocked, bool renderNew, bool renderBackground) {
  if (!HasSets(section)) return *this;
  setSections.push_back(Build<PCBSetSection<T>>(section, renderAdditionalData, renderLocked, renderNew,
                                                renderBackground, /*colorize=*/false));
  return *this;
}

// The type of the model picks the list here, and with it the Update methods that can reach the
// section: UpdateItemInSetBar and the UpdateSet that takes a SetBar.
template <class T>
PContentBox<T>& PContentBox<T>::AddSection(const Ref<SetSectionBar<T>>& section, bool renderAdditionalData,
                                           bool renderLocked, bool renderNew, bool renderBackground) {
  if (!HasSets(section)) return *this;
  setSectionsBar.push_back(Build<PCBSetSectionBar<T>>(section, renderAdditionalData, renderLocked, renderNew,
                                                      renderBackground, /*colorize=*/false));
  return *this;
}

// Takes the same model type as the plain set overload, so here only the method's name selects the
// layout with one card and a side panel.
template <class T>
PContentBox<T>& PContentBox<T>::AddSectionCustom(const Ref<SetSection<T>>& section, bool renderAdditionalData,
                                                 bool renderLocked, bool renderNew, bool renderBackground) {
  if (!HasSets(section)) return *this;
  setSectionsCustom.push_back(Build<PCBSetSectionCustom<T>>(section, renderAdditionalData, renderLocked, renderNew,
                                                            renderBackground, /*colorize=*/false));
  return *this;
}

// The index is the present size, so the section is appended.
template <class T>
PContentBox<T>& PContentBox<T>::AddSectionSwap(const Ref<SetSection<T>>& section, bool renderAdditionalData,
                                               bool renderLocked, bool renderNew, bool renderBackground) {
  return AddSectionSwap(section, int(setSectionsSwap.size()), renderAdditionalData, renderLocked, renderNew,
                        renderBackground);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSectionSwap(const Ref<SetSection<T>>& section, int index, bool renderAdditionalData,
                                               bool renderLocked, bool renderNew, bool renderBackground) {
  if (!HasSets(section)) return *this;
  // An index equal to the size is allowed and appends. The check comes before Build, so a refused
  // call adds nothing to the list on screen.
  if (index < 0 || index > int(setSectionsSwap.size())) {
    throw std::out_of_range("A content box cannot put a swap section at " + std::to_string(index));
  }
  const auto holder = Build<PCBSetSectionSwap<T>>(section, renderAdditionalData, renderLocked, renderNew,
                                                  renderBackground, /*colorize=*/true);
  // Later sections move up by one: inserting at 1 in a list of three turns the old 1 and 2 into 2
  // and 3, and callers that keep indexes must follow. Only this list is ordered by the index, as
  // Build has already made the section's stack.
  setSectionsSwap.insert(setSectionsSwap.begin() + index, holder);
  BuildStatsLater();
  return *this;
}

template <class T>
template <class Holder, class Catalogue>
PContentBox<T>& PContentBox<T>::AddAll(const Ref<Catalogue>& catalogue, std::vector<Ref<Holder>>& list,
                                       bool renderAdditionalData, bool renderLocked, bool renderNew,
                                       bool renderBackground) {
  if (!HasSets(catalogue)) return *this;
  for (const auto& section : *catalogue) {
    if constexpr (std::is_same_v<Holder, PCBSection<T>>) host::Log(section->getId());
    // Holder positions can therefore differ from catalogue positions: if the second of three
    // sections is empty, the third is held at index 1.
    if (!HasSets(section)) continue;
    // Sections from a whole catalogue are coloured by their id, unlike those added singly, of
    // which only the swap kind is.
    list.push_back(Build<Holder>(section, renderAdditionalData, renderLocked, renderNew, renderBackground,
                                 /*colorize=*/true));
  }
  return *this;
}

// Adds one section in slices, so that the work can be spread out. With seven sets and a count of
// 3, calls with firstSet 0, 3 and 6 add 3, 3 and 1, and the last call finishes the section.
template <class T>
template <class Holder, class Catalogue>
PContentBox<T>& PContentBox<T>::AddSetsTo(const Ref<Catalogue>& catalogue, std::vector<Ref<Holder>>& list,
                                          bool renderAdditionalData, bool renderLocked, bool renderNew,
                                          bool renderBackground, int index, int firstSet, int count) {
  // The index counts in the catalogue, not in the holder list. One out of range does nothing here,
  // where At would throw.
  if (!HasSets(catalogue) || index < 0 || index >= catalogue->size()) return *this;
  const auto section = catalogue->get(index);
  if (!HasSets(section) || firstSet < 0 || firstSet >= section->size()) return *this;
  // Made and listed as `AddAll` makes it, but with its first set.
  if (firstSet == 0) {
    list.push_back(Begin<Holder>(section, renderAdditionalData, renderLocked, renderNew, renderBackground));
  }
  // A later slice goes to the newest holder of this kind. The slices of a section must therefore
  // start at 0, follow in order, and have no other section of the same kind added between them.
  const Ref<Holder> holder = list.back();
  // Cut to what is left: from set 6 of seven, a count of 3 gives 1.
  const int added = std::min(count, section->size() - firstSet);
  holder->Populate(scrollView, firstSet, added);
  // The title, the colour and the spacer's move wait for the slice that reaches the end of the
  // section.
  if (firstSet + added == section->size()) Finish(holder, section, /*colorize=*/true);
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSets(const Ref<SetSectionsBar<T>>& catalogue, bool renderAdditionalData,
                                        bool renderLocked, bool renderNew, bool renderBackground, int index,
                                        int firstSet, int count) {
  return AddSetsTo(catalogue, setSectionsBar, renderAdditionalData, renderLocked, renderNew, renderBackground, index,
                   firstSet, count);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSets(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData,
                                        bool renderLocked, bool renderNew, bool renderBackground, int index,
                                        int firstSet, int count) {
  return AddSetsTo(catalogue, setSections, renderAdditionalData, renderLocked, renderNew, renderBackground, index,
                   firstSet, count);
}

// The custom layout shares its catalogue type with AddSets, so the name tells the two apart, and
// the sets go to setSectionsCustom.
template <class T>
PContentBox<T>& PContentBox<T>::AddSetsCustom(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData,
                                              bool renderLocked, bool renderNew, bool renderBackground, int index,
                                              int firstSet, int count) {
  return AddSetsTo(catalogue, setSectionsCustom, renderAdditionalData, renderLocked, renderNew, renderBackground, index,
                   firstSet, count);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSections(const Ref<SimpleSections<T>>& catalogue, bool renderAdditionalData,
                                            bool renderLocked, bool renderNew, bool renderBackground) {
  return AddAll(catalogue, sections, renderAdditionalData, renderLocked, renderNew, renderBackground);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSections(const Ref<SetSectionsBar<T>>& catalogue, bool renderAdditionalData,
                                            bool renderLocked, bool renderNew, bool renderBackground) {
  return AddAll(catalogue, setSectionsBar, renderAdditionalData, renderLocked, renderNew, renderBackground);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSections(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData,
                                            bool renderLocked, bool renderNew, bool renderBackground) {
  return AddAll(catalogue, setSections, renderAdditionalData, renderLocked, renderNew, renderBackground);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSectionsCustom(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData,
                                                  bool renderLocked, bool renderNew, bool renderBackground) {
  return AddAll(catalogue, setSectionsCustom, renderAdditionalData, renderLocked, renderNew, renderBackground);
}

template <class T>
PContentBox<T>& PContentBox<T>::AddSectionsSwap(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData,
                                                bool renderLocked, bool renderNew, bool renderBackground) {
  AddAll(catalogue, setSectionsSwap, renderAdditionalData, renderLocked, renderNew, renderBackground);
  // Tests the list and not the catalogue, so sections from an earlier call count as well; a box
  // without swap sections starts no routine.
  if (!setSectionsSwap.empty()) BuildStatsLater();
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::AddElement(int sectionRow, const Ref<T>& item,
                                           const Ref<AMScriptableEvent>& scriptableEvent) {
  // The row is a position among the plain sections only, and At throws if there is none.
  At(sections, sectionRow, "plain")->AddElement(item, scriptableEvent);
  return *this;
}

// Binding the taps.

template <class T>
void PContentBox<T>::ForEachHolder(const auto& action) {
  // The lists have different holder types, so the action is a generic lambda compiled once for
  // each, and a method that it calls must exist on all five. The order is by kind, not by place on
  // the screen.
  for (const auto& section : sections) action(*section);
  for (const auto& section : setSections) action(*section);
  for (const auto& section : setSectionsBar) action(*section);
  for (const auto& section : setSectionsCustom) action(*section);
  for (const auto& section : setSectionsSwap) action(*section);
}

template <class T>
void PContentBox<T>::SetAllContentBoxes() {
  const Ref<IMStackable> self = Ref<PContentBox>(*this);
  ForEachHolder([&](auto& section) { section.SetContentBox(self); });
}

template <class T>
PContentBox<T>& PContentBox<T>::SetUseScriptedEvent() {
  // The box has to be set first, because a use command takes over the row's box at the moment it
  // is made.
  SetAllContentBoxes();
  ForEachHolder([](auto& section) { section.SetUseScriptedEvent(); });
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::SetCharacterEquipScriptedEvent() {
  // Only plain and swap sections are rebound; set, bar and custom sections keep the taps that they
  // have.
  for (const auto& section : sections) section->SetCharacterScriptedEvent();
  for (const auto& section : setSectionsSwap) section->SetCharacterScriptedEvent();
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::SetAbilitiesCBScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground) {
  // The row goes unchanged into every command and does not select a section.
  ForEachHolder([&](auto& section) { section.SetAbilitiesCBScriptedEvent(row, equipBackground); });
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::SetAbilitiesInfoCBScriptedEvent() {
  ForEachHolder([](auto& section) { section.SetAbilitiesInfoCBScriptedEvent(); });
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::SetSwapableItem(const Ref<Item>& item) {
  // All swap sections are compared with the same equipped item, and each is refreshed before the
  // next one is bound.
  for (const auto& section : setSectionsSwap) {
    section->SetSwapableItem(item);
    section->Update();
  }
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::SetActiveSkins(const Ref<Character>& character) {
  // The set of the default that the character has gets locked and the other unlocked. By position,
  // the first set of the first section is the white one and the second the torn one.
  const bool white = character->isWhiteDefault();
  const bool torn = character->isTornDefault();
  if (!white && !torn) return *this;
  // A catalogue without both default sets of three is left as it is, rather than half changed.
  if (setSections.empty()) return *this;
  const auto& first = setSections.front();
  if (first->Size() < 2) return *this;
  const auto& whiteSet = first->GetSet(0);
  const auto& tornSet = first->GetSet(1);
  // LockAll and UnlockAll throw for fewer than three cards or items, so both counts are tested on
  // both sets before either is touched.
  if (whiteSet->Elements()->Size() < 3 || tornSet->Elements()->Size() < 3) return *this;
  if (whiteSet->GetSharedData()->size() < 3 || tornSet->GetSharedData()->size() < 3) return *this;
  // A character with both flags counts as white.
  if (white) {
    whiteSet->LockAll();
    tornSet->UnlockAll();
  } else {
    tornSet->LockAll();
    whiteSet->UnlockAll();
  }
  return *this;
}

template <class T>
bool PContentBox<T>::BuildStatsAhead() {
  // Stops at the first section that builds a panel, which limits a call to one section's work.
  // False means that no section had anything left to build.
  for (const auto& section : setSectionsSwap) {
    if (section->BuildStatsAhead()) return true;
  }
  return false;
}

template <class T>
void PContentBox<T>::BuildStatsLater() {
  // Several Add calls in a row start one routine only. It looks through the whole list again on
  // each pass, so it also finds sections that were added while it waits.
  if (buildingStatsAhead) return;
  buildingStatsAhead = true;
  // The routine is given a counted reference, which keeps the box object alive across its waits.
  MCoroutine::Instance().Init(iBuildStatsAhead(Ref<PContentBox>(*this)));
}

template <class T>
Routine PContentBox<T>::iBuildStatsAhead(Ref<PContentBox> self) {
  // A swap box's panels were built at its first opening, most of that frame's work: they are built here, in the
  // frames where the menus wait for a tap, and the first comparison binds and shows them.
  // Also when a reload stops the routine: the sections that it builds again start it again.
  const ScopeExit ended([self] { self->buildingStatsAhead = false; });
  // Waits until the menu scene is built and buttons react. After the delay below, the loop ends as
  // soon as the box is absent or no section builds another panel.
  co_await WaitUntil([] { return SMainMenu::IsBuilt() && MButton::EventsEnabled(); });
  // After the rankings popup's building ahead, which takes the second and a half after the menus come up, so that
  // no frame does both.
  co_await WaitSeconds(kStatsAheadDelay);
  while (!self->IsAbsent() && self->BuildStatsAhead()) co_await NextFrame();
}

// Updating cards and sets.

template <class T>
void PContentBox<T>::Rebind(const Ref<IMCollectable>& card, const Ref<T>& newItem) {
  card->SetModel(newItem);
  card.template To<IMUpdatable>()->Update();
  // The old command was made for the former item, so a new one is bound. The set's own list of
  // items is not changed here.
  card->SetScriptedEvent(content_box::DefaultTap(card, newItem, Ref<PContentBox>(*this)));
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateItem(int sectionIndex, int rowIndex, const Ref<T>& item) {
  // The card is looked up before anything is changed, so a wrong section or row throws and leaves
  // the box as it was.
  Rebind(Required(At(sections, sectionIndex, "plain")->GetElement(rowIndex), rowIndex), item);
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateItemInSet(int beltIndex, int poolIndex, int row, const Ref<T>& newItem) {
  // The three positions go from the outside in: 2, 1, 0 is the first card in the second tile of
  // the third set section.
  Rebind(Required(At(setSections, beltIndex, "set")->GetSet(poolIndex)->GetItem(row), row), newItem);
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateItemInSetBar(int beltIndex, int poolIndex, int row, const Ref<T>& newItem) {
  Rebind(Required(At(setSectionsBar, beltIndex, "bar")->GetSet(poolIndex)->GetItem(row), row), newItem);
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateItemInSetCustom(int beltIndex, int poolIndex, int row, const Ref<T>& newItem) {
  Rebind(Required(At(setSectionsCustom, beltIndex, "custom")->GetSet(poolIndex)->GetItem(row), row), newItem);
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateItemInSetSwapable(int beltIndex, int poolIndex, int row, const Ref<T>& newItem) {
  const Ref<PCBSetElementSwap<T>> tile = At(setSectionsSwap, beltIndex, "swap")->GetSet(poolIndex);
  // Fetched before the tile gets its new set, so a missing card throws while the tile still has
  // its old data.
  const Ref<IMCollectable> card = Required(tile->GetItem(row), row);
  // The tile gets a fresh set with this one item, whose own colour and set id describe it.
  tile->SetSharedData(
      New<Set<T>>("0", newItem->getSetColor(), std::vector<Ref<T>>{newItem}, newItem->getContentBoxSetId()));
  tile->Update();
  card->SetModel(newItem);
  card.template To<IMUpdatable>()->Update();
  // The row's list is written as well, since later comparisons and rebinding read the item from
  // there and not from the card.
  tile->SetItemModel(row, newItem);
  // A swap card gets the use command here, where Rebind would give it the default tap.
  card->SetScriptedEvent(content_box::ItemUse(newItem, Ref<PContentBox>(*this), -1));
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateItemInSetSwapable(const std::vector<int>& beltIndexes, int poolIndex, int row,
                                                        const std::vector<Ref<T>>& newItems) {
  // Items are paired with sections by position: indexes 0 and 2 with items a and b put a into
  // section 0 and b into section 2, both at the same tile and row.
  if (beltIndexes.size() != newItems.size()) {
    throw std::invalid_argument("Each swap section to update needs its own item");
  }
  for (std::size_t i = 0; i < beltIndexes.size(); ++i) {
    const Ref<IMCollectable> card =
        Required(At(setSectionsSwap, beltIndexes[i], "swap")->GetSet(poolIndex)->GetItem(row), row);
    // Only the card changes in this version; the tile's set and the tap stay. Each pair is looked
    // up in its turn, so if a later index throws, the earlier cards already show their new items.
    card->SetModel(newItems[i]);
    card.template To<IMUpdatable>()->Update();
  }
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateSet(int beltIndex, int poolIndex, const Ref<Set<T>>& set) {
  const auto& tile = At(setSections, beltIndex, "set")->GetSet(poolIndex);
  // The tile stays and only its data is replaced, so the indexes of its neighbours hold.
  tile->SetSharedData(set).Update();
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateSet(int beltIndex, int poolIndex, const Ref<SetBar<T>>& set) {
  const auto& tile = At(setSectionsBar, beltIndex, "bar")->GetSet(poolIndex);
  tile->SetSharedData(set).Update();
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::UpdateSetCustom(int beltIndex, int poolIndex, const Ref<Set<T>>& set) {
  const auto& tile = At(setSectionsCustom, beltIndex, "custom")->GetSet(poolIndex);
  tile->SetSharedData(set).Update();
  return *this;
}

// The switches come in another order than in the Add methods: showNew stands before showLocked
// here. All four are bool, so the compiler does not notice exchanged arguments.
template <class T>
PContentBox<T>& PContentBox<T>::UpdateSection(int row, const Ref<SimpleSection<T>>& simpleSection,
                                              bool showAdditionalData, bool showNew, bool showLocked,
                                              bool showBackground) {
  const auto& section = At(sections, row, "plain");
  // The old items go first, or the new ones would be added after them. The section itself keeps
  // its place and index.
  section->ClearItems();
  section->UpdateElements(simpleSection, showAdditionalData, showNew, showLocked, showBackground);
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::DisableSingleElement(int section, int element) {
  At(sections, section, "plain")->DisableSingeElement(element);
  return *this;
}

// The whole box.

template <class T>
void PContentBox<T>::Update() {
  // The box is handed out again first, so that a section that binds commands while it updates has
  // it.
  SetAllContentBoxes();
  ForEachHolder([](auto& section) { section.Update(); });
}

template <class T>
PContentBox<T>& PContentBox<T>::ClearSections() {
  // The lists are the way to reach the sections, so destroying comes before clearing.
  ForEachHolder([](auto& section) { section.DestroySection(); });
  sections.clear();
  setSections.clear();
  setSectionsBar.clear();
  setSectionsCustom.clear();
  setSectionsSwap.clear();
  if (dummy) dummy->DestroySection();
  // Finish tests this pointer, and must not move a spacer that is gone. A box that is filled again
  // needs a new AddDummySectionFix call to have one.
  dummy = nullptr;
  // The revealer would otherwise go on with the destroyed tiles, and hide every new one.
  if (scrollView->MScrollViewHider()) scrollView->ClearScrollHider();
  return *this;
}

template <class T>
void PContentBox<T>::Push(const Ref<BaseObject>& /*baseObject*/) {
  this->root->WillBeShown();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::MENUCLICK, false, 1);
  this->root->Animations().Play(kScaleClip);
  if (highlighBtn) highlighBtn->ToggleOn();
  // A box with swap sections resets its tiles when it opens, and the other boxes when they close;
  // the test in ResetHiderOnClose is the counterpart of this one.
  if (!setSectionsSwap.empty() && scrollView->MScrollViewHider()) ResetTiles(/*swapMode=*/true);
  MCamera::Main()->SetSwipeResistance(kOpenSwipeResistance);
}

// What Pop and ForceHide have in common: everything that Push switched on, apart from the
// animation.
template <class T>
void PContentBox<T>::ResetHiderOnClose() {
  this->root->WillBeHidden();
  if (highlighBtn) highlighBtn->ToggleOff();
  if (scrollView->MScrollViewHider() && setSectionsSwap.empty()) ResetTiles(/*swapMode=*/false);
  // Back to the normal value after the 15 that Push set; without this the menu pages would stay
  // hard to swipe.
  MCamera::Main()->SetSwipeResistance(1);
}

template <class T>
void PContentBox<T>::ResetTiles(bool swapMode) {
  const auto hider = scrollView->MScrollViewHider();
  // Read before the reset, since it has to tell what the tiles were like until now. If none was
  // revealed, the scroll position is kept.
  const bool revealed = hider->HasRevealed();
  swapMode ? hider->ForceResetToDefaults() : hider->ResetToDefaults();
  // The list goes back to the top with its tiles, or a box scrolled far opens past the end of its shorter list, empty.
  if (revealed) scrollView->SetScroll(0);
}

template <class T>
void PContentBox<T>::Pop() {
  this->root->WillBeHidden();
  // Runs the opening clip backwards, so the box leaves in the way it came. ForceHide does without
  // this and goes at once.
  this->root->Animations().Reverse(kScaleClip);
  ResetHiderOnClose();
}

template <class T>
void PContentBox<T>::ForceHide() {
  // A box that is still coming in would have its list brought back by the rest of its clip.
  this->root->Animations().Stop();
  scrollView->Disable();
  // The same clean-up as in Pop, so the highlighted button and the swipe resistance do not stay as
  // they were in the open box.
  ResetHiderOnClose();
}

template <class T>
bool PContentBox<T>::IsActive() const {
  // The root is tested first, so a box that has none counts as inactive.
  return this->root && this->root->IsActiveManual();
}

// Show and Hide switch the list only; the sound, animation, highlighted button and swipe
// resistance belong to Push and Pop.
template <class T>
PContentBox<T>& PContentBox<T>::Show() {
  scrollView->Enable();
  return *this;
}

template <class T>
PContentBox<T>& PContentBox<T>::Hide() {
  scrollView->Disable();
  return *this;
}

template <class T>
void PContentBox<T>::ScrollTo(float value) {
  scrollView->ForceScroll(value);
}

template <class T>
float PContentBox<T>::GetCurrentPosition() const {
  return scrollView->Content()->GetPosition().y;
}

template <class T>
PContentBox<T>& PContentBox<T>::FocusContent(int child) {
  // The child is counted among everything in the list's content, so the index covers sections of
  // all kinds and the spacer, unlike the indexes of the Update methods.
  scrollView->Content()->OverrideSortingChild(child, kFocusOrder);
  return *this;
}

// Blocks scrolling for half a second. As a member coroutine it holds only a plain pointer to the
// box, which must therefore outlive the wait.
template <class T>
Routine PContentBox<T>::iEnableScroll() {
  scrollView->DisableScroll();
  co_await WaitSeconds(0.5f);
  scrollView->EnableScroll();
}

// The template's members are defined in this source file, so a box for a further item type needs
// its own line here to link.
template class PContentBox<Ability>;
template class PContentBox<Character>;
template class PContentBox<Elixir>;
template class PContentBox<Skin>;
