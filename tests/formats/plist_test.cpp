// Plist values, the exporters' number habits, geometry strings and malformed files.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "platform/formats/plist.h"

namespace px {
namespace {

// Checks the plist reader, from the tree of values it builds to the geometry strings such files
// hold. parsePlist takes text and a name and gives a value that the tests query through typed
// accessors; readPlist starts from a path, and the point, size and rect parsers take bare strings.
// Malformed input gives an empty result, and for whole files a log line as well. nestedArrays
// writes its opening tags before its closing ones, so a depth of 2 gives one array inside another.
std::string nestedArrays(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<array>";
    for (int i = 0; i < depth; ++i)
        text += "</array>";
    return text;
}

// Gives the body a plist root, so that a test states just the value. An empty body leaves a root
// without a value, which the malformed cases use.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

TEST(Plist, ReadsEveryKindOfValueInFileOrder) {
    const auto value = parsePlist(wrap(R"(<dict>
        <key>s</key><string>a &amp; b</string>
        <key>i</key><integer>-42</integer>
        <key>r</key><real>2.5</real>
        <key>t</key><true/>
        <key>f</key><false/>
        <key>d</key><data>aGVs
            bG8=</data>
        <key>when</key><date>2011-03-04T10:00:00Z</date>
        <key>list</key><array><integer>1</integer><dict/></array>
        <key>i</key><integer>7</integer>
    </dict>)"),
                                  "values.plist");
    ASSERT_TRUE(value);
    const auto& dict = *value->dict();
    EXPECT_EQ(*dict.string("s"), "a & b");
    EXPECT_EQ(dict.integer("i"), 7) << "a key written twice keeps its last value";
    EXPECT_EQ(dict.real("r"), 2.5);
    EXPECT_EQ(dict.boolean("t"), true);
    EXPECT_EQ(dict.boolean("f"), false);
    // The base64 is broken by a newline and blanks that the decoder has to skip: aGVs gives "hel"
    // and bG8= gives "lo".
    EXPECT_EQ(*dict.find("d")->data(), (PlistData{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(dict.find("when")->date()->text, "2011-03-04T10:00:00Z");
    ASSERT_EQ(dict.array("list")->size(), 2u);
    EXPECT_TRUE((*dict.array("list"))[1].dict());
    std::vector<std::string> keys;
    for (const auto& entry : dict.entries())
        keys.push_back(entry.first);
    // The text has nine entries but eight keys. The second i replaces the value -42 with 7 yet
    // keeps the first one's place, so i stays second in the order.
    EXPECT_EQ(keys, (std::vector<std::string>{"s", "i", "r", "t", "f", "d", "when", "list"}));
}

TEST(Plist, NumbersConvertTheWayExportersWriteThem) {
    const auto value = parsePlist(wrap(R"(<dict><key>realCount</key><real>500.9</real><key>negative</key>
        <real>-2.7</real><key>huge</key><real>1e300</real><key>intAsReal</key><integer>3</integer>
        <key>flagAsInt</key><integer>1</integer><key>text</key><string>12</string></dict>)"),
                                  "numbers.plist");
    ASSERT_TRUE(value);
    const auto& dict = *value->dict();
    EXPECT_EQ(dict.integer("realCount"), 500);
    // Conversion truncates toward zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(dict.integer("negative"), -2);
    EXPECT_EQ(dict.integer("huge"), std::nullopt) << "out of range, not undefined behaviour";
    EXPECT_EQ(dict.real("intAsReal"), 3.0);
    EXPECT_EQ(dict.boolean("flagAsInt"), true);
    EXPECT_EQ(dict.integer("text"), std::nullopt);
    // An absent key and a value of the wrong type look the same to the caller.
    EXPECT_EQ(dict.integer("absent"), std::nullopt);
}

TEST(Plist, GeometryStrings) {
    EXPECT_EQ(parsePlistPoint("{1,2}"), (Vec2{1, 2}));
    EXPECT_EQ(parsePlistPoint(" { -1.5 , 0.25 } "), (Vec2{-1.5f, 0.25f}));
    EXPECT_EQ(parsePlistSize("{37,38}"), (Size{37, 38}));
    EXPECT_EQ(parsePlistRect("{{2,41},{37,38}}"), (Rect{{2, 41}, {37, 38}}));
    EXPECT_EQ(parsePlistRect("{ {1, 2} , {3, 4} }"), (Rect{{1, 2}, {3, 4}}));
    for (const char* bad : {"", "{}", "{1}", "{1,}", "{1,2", "1,2", "{1,2}x", "{a,2}", "{1,2,3}", "{nan,1}"})
        EXPECT_FALSE(parsePlistPoint(bad)) << bad;
    // The near misses are a lone point, a missing last brace, no comma between the pairs, a third
    // pair and a coordinate that is no number.
    for (const char* bad : {"{1,2}", "{{1,2},{3,4}", "{{1,2}{3,4}}", "{{1,2},{3,4},{5,6}}", "{{1,2},{3,x}}"})
        EXPECT_FALSE(parsePlistRect(bad)) << bad;
}

TEST(Plist, MalformedFilesGiveOneLineNamingFileAndFault) {
    // The twenty-digit integer exceeds the 64-bit range. Two base64 rows use valid characters but
    // fail on structure: abcde has one character left over after a group of four, and ab=c has its
    // padding before the end. A hundred nested arrays must be stopped by a depth limit.
    expectRefused(
        {
            {"<plist><dict><key>a</key>", "malformed XML"},
            {"<dict/>", "expected a <plist> document"},
            {wrap(""), "empty <plist>"},
            {wrap("<dict/><dict/>"), "more than one value"},
            {wrap("<dict><key>a</key></dict>"), "key \"a\" has no value"},
            {wrap("<dict><string>a</string><string>b</string></dict>"), "expected <key>"},
            {wrap("<integer>12x</integer>"), "malformed <integer> \"12x\""},
            {wrap("<integer>99999999999999999999</integer>"), "malformed <integer>"},
            {wrap("<real>inf</real>"), "malformed <real>"},
            {wrap("<data>@@@@</data>"), "malformed base64"},
            {wrap("<data>abcde</data>"), "malformed base64"},
            {wrap("<data>ab=c</data>"), "malformed base64"},
            {wrap("<set/>"), "unknown plist element <set>"},
            {wrap(nestedArrays(100)), "nested deeper"},
        },
        "bad.plist", parsePlist);
}

TEST(Plist, MissingFileIsOneLine) {
    // Drops earlier log lines, so that onlyLogLine sees what this read reports.
    takeLogLines();
    EXPECT_FALSE(readPlist("/nonexistent/folder/sheet.plist"));
    EXPECT_NE(onlyLogLine().find("/nonexistent/folder/sheet.plist: cannot read file"), std::string::npos);
}

} // namespace
} // namespace px
