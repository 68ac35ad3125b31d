/*
 * Checks how TaggingSettings::read turns the tagging keys of a settings file into fields: the
 * defaults when the file is missing, stored values, and what happens to values it cannot use. Each
 * test writes its keys into a fresh file in its own temporary folder and then reads them back.
 */
#include "core/patterns/taggingsettings.h"
#include "core/settings/clsini.h"
#include "core/settings/readsetting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TaggingSettingsTest : public ::testing::Test {
protected:
    // The file does not exist until the first write, so a read before any write sees only
    // defaults.
    void SetUp() override { ini.Filename = folder.filePath(QStringLiteral("settings.ini")); }

    void set(const SettingKey& key, const char* value)
    {
        // A failed assertion here ends only this helper, not the test that calls it.
        ASSERT_TRUE(WriteSetting(ini, key, QString::fromUtf8(value)).ok());
    }

    QTemporaryDir folder;
    clsINI ini;
};

TEST_F(TaggingSettingsTest, DefaultsWithoutAFile)
{
    const TaggingSettings s = TaggingSettings::read(ini);
    EXPECT_FALSE(s.eraseExistingTags);
    EXPECT_TRUE(s.manualEdit);
    EXPECT_FALSE(s.getTagsFromPath);
    EXPECT_EQ(s.caseName, 0);
    EXPECT_FALSE(s.substitutionsOn);
    EXPECT_TRUE(s.substitutions.isEmpty());
    EXPECT_EQ(s.id3v2Revision, 0);
}

TEST_F(TaggingSettingsTest, StoredValues)
{
    namespace Keys = Settings::Tagging;
    set(Keys::EraseExistingTags, "1");
    set(Keys::ManualEdit, "0");
    set(Keys::GetTagsFromPath, "1");
    set(Keys::CaseName, "3");
    set(Keys::Substitutions, "1");
    set(Keys::SubstitutionsContainer, "; \x1d_;");
    set(Keys::Id3v2Version, "1");
    set(Settings::Rename::CaseName, "1");  // the other mode's keys are not read
    const TaggingSettings s = TaggingSettings::read(ini);
    EXPECT_TRUE(s.eraseExistingTags);
    EXPECT_FALSE(s.manualEdit);
    EXPECT_TRUE(s.getTagsFromPath);
    // The Rename CaseName of 1 written above is not read, so the value is the 3 from the Tagging
    // key.
    EXPECT_EQ(s.caseName, 3);
    EXPECT_TRUE(s.substitutionsOn);
    ASSERT_EQ(s.substitutions.size(), 1);
    // The stored text holds one pair between the enclosing ";": " " before the 0x1d separator and
    // "_" after it.
    EXPECT_EQ(s.substitutions.at(0).from, QStringLiteral(" "));
    EXPECT_EQ(s.substitutions.at(0).to, QStringLiteral("_"));
    EXPECT_EQ(s.id3v2Revision, 1);
}

TEST_F(TaggingSettingsTest, UnusableValues)
{
    namespace Keys = Settings::Tagging;
    struct Case { const char* stored; int revision; };
    // Only 0 and 1 are kept; any other number, a negative one or text gives 0.
    const Case revisions[] = {{"0", 0}, {"1", 1}, {"7", 0}, {"2", 0}, {"x", 0}, {"-1", 0}};
    for (const Case& c : revisions) {
        set(Keys::Id3v2Version, c.stored);
        EXPECT_EQ(TaggingSettings::read(ini).id3v2Revision, c.revision) << c.stored;
    }
    set(Keys::ManualEdit, "yes");   // a flag is on only when it is 1
    set(Keys::CaseName, "upper");   // no number: values stay as they are
    const TaggingSettings s = TaggingSettings::read(ini);
    EXPECT_FALSE(s.manualEdit);
    EXPECT_EQ(s.caseName, 0);
}

} // namespace
