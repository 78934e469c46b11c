/*
 * Tests basic helpers: counted references, pooled memory, conversion of text and numbers, and
 * JSON. The reference tests follow one object while its holders let go of it in turn. The others
 * compare results with known answers, many of them at the edges, such as malformed bytes, overflow
 * or a value assigned from a part of itself.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "host/core/math.h"
#include "host/core/pool.h"
#include "host/core/ref.h"
#include "host/core/string_utils.h"
#include "host/json/json.h"

namespace {

struct Openable {
  virtual ~Openable() = default;
  virtual int Open() = 0;
};

struct Door final : Shared, Openable {
  int Open() override { return ++opened; }
  // An object may report itself absent while references still keep it alive; they then test as
  // false.
  bool IsAbsent() const override { return removed; }
  Door& Paint() { return *this; }

  int opened = 0;
  bool removed = false;
};

TEST(Ref, SharesThroughChainsAndInterfaces) {
  // The temporary from New lives until the end of this statement, so the object is still held when
  // the reference that Paint returns becomes a Ref.
  Ref<Door> door = New<Door>()->Paint().Paint();
  const WeakRef<Openable> weak = door;
  Ref<Openable> openable = *door;
  door = nullptr;

  EXPECT_EQ(weak->Open(), 1);
  EXPECT_EQ(openable.To<Door>()->opened, 1);
  openable.To<Door>()->removed = true;
  EXPECT_FALSE(openable);

  openable = nullptr;
  EXPECT_THROW(weak->Open(), AbsentObjectError);
  EXPECT_THROW(door->Open(), AbsentObjectError);

  Door onTheStack;
  // An object that New did not make has no counted owner, so a Ref to it is refused.
  EXPECT_THROW(Ref{onTheStack}, std::logic_error);
}

TEST(Ref, MadeWithAPooledAllocatorWorksAsOneMadeByNew) {
  Ref<Door> door = NewWith<Door>(host::pool::Allocator<Door>{});
  const WeakRef<Door> weak = door;
  Ref<Openable> openable = door->Paint();
  door = nullptr;
  EXPECT_EQ(weak->Open(), 1);
  openable = nullptr;
  EXPECT_FALSE(weak);
}

TEST(Pool, GivesBlocksApartAlignedAndReusesThoseGivenBackAmongThreads) {
  // Blocks of sizes that share a bin and of one that does not, more than a slab holds, from several threads at once,
  // one of which makes slabs ahead among its blocks.
  constexpr int kThreads = 4;
  constexpr int kBlocks = 3000;
  // Sized before the threads start, so each thread adds only to its own inner vector and needs no
  // lock.
  std::vector<std::vector<std::pair<std::uint32_t*, std::size_t>>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&taken, thread] {
      for (int block = 0; block < kBlocks; ++block) {
        const std::size_t size = block % 3 == 0 ? 100 : 33 + block % 2;
        auto* const words = static_cast<std::uint32_t*>(host::pool::Take(size));
        // Eight words are 32 bytes, which fit the smallest size taken, 33. The number written is
        // different for each block of each thread, so an overlap shows.
        std::fill_n(words, 8, std::uint32_t(thread * kBlocks + block));
        taken[thread].emplace_back(words, size);
        if (thread == 0 && block % 200 == 0) host::pool::TouchAhead();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::set<std::uintptr_t> starts;
  for (int thread = 0; thread < kThreads; ++thread) {
    for (int block = 0; block < kBlocks; ++block) {
      const auto [words, size] = taken[thread][block];
      EXPECT_EQ(std::uintptr_t(words) % host::pool::kAlignment, 0u);
      // No other block wrote over it.
      EXPECT_EQ(std::count(words, words + 8, std::uint32_t(thread * kBlocks + block)), 8);
      starts.insert(std::uintptr_t(words));
    }
  }
  // Nothing has been given back yet, so all 12,000 blocks must start at different addresses.
  EXPECT_EQ(starts.size(), std::size_t(kThreads * kBlocks));

  const auto [last, size] = taken[0].back();
  host::pool::Give(last, size);
  EXPECT_EQ(host::pool::Take(size), last);
}

TEST(Strings, CountCharactersAndSurviveMalformedBytes) {
  // Twelve bytes in UTF-8, as 2, 1, 2, 3 and 4, yet five characters.
  EXPECT_EQ(strings::Length("Čač€😀"), 5);
  EXPECT_EQ(strings::Left("Čač€😀!", 5), "Čač€😀");
  // The sequence cut short becomes one replacement character, and the z after it survives.
  EXPECT_EQ(strings::Decode("a\xe2\x82z\xff"), U"a\ufffdz\ufffd");
}

TEST(Strings, TakeTextApartAtItsSeparatorsEmptyPiecesIncluded) {
  struct Case {
    std::string_view text;
    std::vector<std::string> pieces;
  };
  for (const auto& [text, pieces] : {Case{"", {""}}, Case{"a", {"a"}}, Case{"skin/slot/part", {"skin", "slot", "part"}},
                                     Case{"/a//b/", {"", "a", "", "b", ""}}}) {
    EXPECT_EQ(strings::Split(text, '/'), pieces) << text;
    // Goes one index past either end, where Piece gives an empty text.
    for (int index = -1; index <= int(pieces.size()); ++index) {
      const bool within = index >= 0 && index < int(pieces.size());
      EXPECT_EQ(strings::Piece(text, '/', index), within ? pieces[index] : "") << text << " " << index;
    }
  }
}

TEST(Numbers, PrintShortAndConvertWithoutOverflow) {
  EXPECT_EQ(strings::FromNumber(0.1f), "0.1");
  EXPECT_EQ(strings::FromNumber(2000.0 / 1000), "2");
  EXPECT_FALSE(strings::ToInt("12a"));
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(TruncateToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncateToInt(NAN), 0);
  // Each digit of the short form is doubled, so 8 becomes 0x88, which is 136.
  EXPECT_EQ(Color::FromHex("#f80"), (Color{255, 136, 0, 255}));
  EXPECT_EQ(Color::FromHex("#01020304"), (Color{1, 2, 3, 4}));
  EXPECT_FALSE(Color::FromHex("#12345"));
}

TEST(Json, KeepsTheOrderOfMembers) {
  // The big number is 2^53 + 1, which a double cannot hold, so it must be kept as an integer.
  const std::string text = R"({"z":[1,2.5,"é\n",null],"a":{"big":9007199254740993,"yes":true}})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, MayBeReplacedByAPartOfItself) {
  Json json = Json::Parse(R"({"inner":{"list":[["a","b"]],"other":1}})");
  // The right side lies inside the value being replaced, so it must outlast the old contents.
  json = json["inner"];
  json = json["list"];
  json = json.At(0);
  EXPECT_EQ(json.Dump(), R"(["a","b"])");
}

TEST(Json, RefusesBadText) {
  // The deep nesting is well formed and is refused for its depth; 1e999 is too large for a double.
  for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "{} x", "1e999", "\"\xff\"",
                                                          std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
  }
}

}  // namespace
