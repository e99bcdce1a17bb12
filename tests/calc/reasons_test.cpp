#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "reasons.h"

namespace {

// A code once given is what a window that knows it looks for: each names
// one reason alone, and is found again by its text.
TEST(Reasons, EachCodeNamesOneReasonAndIsFoundByItsText) {
    std::set<std::string_view> codes;
    for (const tavorin::SReasonEntry& entry : tavorin::kReasons) {
        EXPECT_TRUE(codes.insert(entry.code).second) << entry.code << " names two reasons";
        EXPECT_EQ(tavorin::FindReason(entry.code), &entry) << entry.code;
    }
    EXPECT_EQ(tavorin::FindReason("no_such_reason"), nullptr);
    EXPECT_EQ(tavorin::FindReason(""), nullptr);
}

// Every English numbers its values 1, 2... in the order they are given,
// each once, so that a translation may place them in any order.
TEST(Reasons, EachEnglishPlacesItsValuesOnceEach) {
    for (const tavorin::SReasonEntry& entry : tavorin::kReasons) {
        const std::string_view english = entry.english;
        for (std::size_t n = 1; n <= tavorin::ValuesOf(english); ++n) {
            const std::string placeholder = "%" + std::to_string(n);
            const std::size_t at = english.find(placeholder);
            EXPECT_NE(at, std::string_view::npos) << entry.code << " lacks " << placeholder;
            EXPECT_EQ(english.find(placeholder, at + 1), std::string_view::npos) << entry.code << " repeats " << placeholder;
        }
    }
}

TEST(Reasons, AReasonIsItsEnglishWithItsValuesAndTheReasonsItHoldsInPlace) {
    const tavorin::SReason full = tavorin::Reason<tavorin::EReason::kDiskFull>();
    const tavorin::SReason folder = tavorin::Reason<tavorin::EReason::kFolderSticky>("/srv/%2 music", "ana");
    EXPECT_EQ(folder.strCode, "folder_sticky");
    EXPECT_EQ(folder.strText, "its folder /srv/%2 music is sticky, and only the file's owner (ana) may replace it")
        << "a value holding a placeholder is put in as it is";
    ASSERT_EQ(folder.vecValues.size(), 2U);
    EXPECT_EQ(folder.vecValues[0].strText, "/srv/%2 music");
    EXPECT_EQ(folder.vecValues[0].strCode, "") << "a value has no code";

    const tavorin::SReason copy = tavorin::Reason<tavorin::EReason::kNoCopy>(full);
    EXPECT_EQ(copy.strText, "no copy could be made beside it: the disk is full");
    ASSERT_EQ(copy.vecValues.size(), 1U);
    EXPECT_EQ(copy.vecValues[0].strCode, "disk_full") << "a reason held keeps its own code";

    // The system's own words: a text and nothing more.
    const tavorin::SReason system("No such file or directory");
    EXPECT_EQ(system.strCode, "");
    EXPECT_TRUE(system.vecValues.empty());
    EXPECT_FALSE(system.IsEmpty());
    EXPECT_TRUE(tavorin::SReason().IsEmpty());
}

}  // namespace
