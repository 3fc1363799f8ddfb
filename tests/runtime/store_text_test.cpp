// Store values as text: what is written reads back, and what this store never wrote is refused.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "engine/runtime/store_text.h"

namespace {

TEST(StoreText, ValuesReadBackExactly) {
  const rt::StoredValue values[] = {0, -1, INT_MAX, INT_MIN, 0.0f, 61.25f, 0.1f, -FLT_MAX, FLT_MIN, 1e-45f};
  for (const rt::StoredValue& v : values) {
    const auto back = rt::DecodeStoredValue(rt::EncodeStoredValue(v));
    ASSERT_TRUE(back.has_value()) << rt::EncodeStoredValue(v);
    EXPECT_EQ(back->index(), v.index()) << rt::EncodeStoredValue(v);
    EXPECT_EQ(*back, v) << rt::EncodeStoredValue(v);
  }
}

TEST(StoreText, NumbersOutOfRangeAreClamped) {
  struct Case {
    const char* text;
    rt::StoredValue want;
  } cases[] = {
      {"i:99999999999", INT_MAX},
      {"i:-99999999999999999999999", INT_MIN},
      {"f:1e300", FLT_MAX},
      {"f:-1e300", -FLT_MAX},
  };
  for (const Case& c : cases) {
    const auto v = rt::DecodeStoredValue(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.want) << c.text;
  }
}

TEST(StoreText, TextThisStoreNeverWroteIsRefused) {
  using namespace std::string_literals;
  for (const std::string& text : {""s, "i:"s, "f:"s, "42"s, "i42"s, "x:1"s, "i: 1"s, "i:1 "s, "i:1.5"s, "i:0x10"s,
                                 "f:1,5"s, "f:abc"s, "i:--1"s, "I:1"s, "f:"s, "i:12\0junk"s, "f:1.5\0junk"s})
    EXPECT_FALSE(rt::DecodeStoredValue(text).has_value()) << '"' << text << '"';
}

TEST(StoreText, NotANumberStaysAFloat) {
  const auto v = rt::DecodeStoredValue("f:nan");
  ASSERT_TRUE(v.has_value());
  ASSERT_TRUE(std::holds_alternative<float>(*v));
  EXPECT_TRUE(std::isnan(std::get<float>(*v)));
}

TEST(StoreText, EntriesKeepWhatThisStoreWroteAndNameTheRest) {
  std::map<std::string, rt::StoredValue> values;
  std::vector<std::string> ignored;
  // The last entry has no closing line feed: the page never hands over half an entry.
  rt::DecodeStoredEntries("RecordCount0_0\ni:3\nSelSound\n1\nRecordTime0_0\nf:61.25\n\ni:7\nRecordTime1_0\nf:2",
                          &values, &ignored);
  EXPECT_EQ(values, (std::map<std::string, rt::StoredValue>{{"RecordCount0_0", 3}, {"RecordTime0_0", 61.25f}, {"", 7}}));
  EXPECT_EQ(ignored, std::vector<std::string>{"SelSound"});
}

}  // namespace

