/*
 * Feeds the text readers input made to use up stack or memory, and expects a refusal or a logged
 * complaint instead.
 */
#include "engine/runtime/Localization.h"
#include "framework/assets/TextReaders.h"
#include "support/Faults.h"

#include <gmock/gmock.h>

using namespace Pellfold;

TEST(HostileText, ADictionaryCannotExhaustTheStack)
{
    std::string xml = "<Dictionaries>";
    // All openings come before all closings, so the tags match and only their depth of 100,000
    // gives cause for refusal.
    for (const char* tag : {"<a>", "</a>"})
        for (int depth = 0; depth < 100'000; ++depth)
            xml += tag;
    Localization texts(Language::English);
    EXPECT_FALSE(XmlLocalizationHelper::ParseData(texts, xml + "</Dictionaries>"));
}

TEST(HostileText, AWidthCannotExhaustTheMemory)
{
    Localization texts(Language::English);
    texts.AddRawString("clock", "Time left: {0}:{1:02} {{");
    EXPECT_EQ(texts.GetString("clock", 1, 2), "Time left: 1:02 {");

    // The second text takes its width from the argument, which is just as large.
    for (const char* text : {"{0:2000000000}", "{0:{0}}"}) {
        texts.AddRawString(text, text);
        EXPECT_THAT(LogOf([&] { texts.GetString(text, 2'000'000'000); }), testing::HasSubstr("a width is too large"));
    }
}
