/*
 * Checks the values a session starts with, the replacement of the whole session state by a scope,
 * and the width of a text from the font table. Dictionaries() and Settings() reach into the state
 * that is current at the call, so the same call gives other data inside a TSessionStateScope than
 * outside it.
 */
#include <gtest/gtest.h>

#include "model/common_variables.h"

namespace kavrino {
namespace {

TEST(SessionState, StartsWithEmptyDictionariesAndInteractionsOfType6) {
  const TDictionaries& d = Dictionaries();
  EXPECT_EQ(d.InteractionEntityId, 6);
  EXPECT_TRUE(d.PubMedLink.empty());
  // A braced list in a range-for needs one element type; the casts bring the id lists to the
  // pointer type of the others.
  for (const TStringList* list :
       {static_cast<const TStringList*>(&d.EntityIds), &d.EntityNames,
        static_cast<const TStringList*>(&d.InteractionTypeIds), &d.InteractionTypeNames,
        static_cast<const TStringList*>(&d.DatabaseIds), &d.DatabaseNames, &d.DatabaseLinks,
        &d.InteractionDatabases}) {
    EXPECT_EQ(list->Count(), 0);
  }
  EXPECT_EQ(GLFont().Name, "default");
  EXPECT_EQ(GLFont().Size, 10);
}

TEST(SessionState, ANewStateIsFreshAndTheOneBeforeComesBackAfterIt) {
  Dictionaries().EntityIds.Add("42");
  Settings().Lang = "ru";
  TSessionState* before = &SessionState();
  {
    TSessionStateScope fresh;
    EXPECT_EQ(&SessionState(), &fresh.State());
    EXPECT_EQ(Dictionaries().EntityIds.IndexOf("42"), -1);
    EXPECT_EQ(Settings().Lang, "");
  }
  EXPECT_EQ(&SessionState(), before);
  // The entries written before the scope are back once its destructor has run.
  EXPECT_EQ(Dictionaries().EntityIds.IndexOf("42"), 0);
  EXPECT_EQ(Settings().Lang, "ru");
}

TEST(Settings, StartValues) {
  const TSettingsValues s;
  EXPECT_EQ(s.BackgroundColor, (TGLColor4{0, 0, 0, 1}));
  EXPECT_EQ(s.SelectionColor, (TGLColor4{0, 0, 1, 0.3f}));
  EXPECT_EQ(s.FontColor, (TGLColor4{1, 1, 1, 1}));
  EXPECT_EQ(s.EdgeSelectionColor, (TGLColor3{1, 0, 0}));
  EXPECT_EQ(s.EdgeSelectionStyle, 0xFFFF);
  EXPECT_EQ(s.EdgeSelectionWidth, 2.0);
  EXPECT_EQ(s.LangDir, "language");
  EXPECT_EQ(s.ImagePath, "Pic");
  EXPECT_EQ(s.CPUCount, 1);
  EXPECT_EQ(s.CurrentLayoutIndex, 0);
  EXPECT_TRUE(s.LoadLinksEnabled);
  EXPECT_TRUE(s.LoadSentencesEnabled);
  EXPECT_FALSE(s.UseWebservice);
  EXPECT_FALSE(s.GPUAcceleration);
  EXPECT_EQ(s.WebServiceFormat, "binary:");
  EXPECT_EQ(s.WebServiceProtocol, "HTTP:");
  EXPECT_EQ(s.WebServiceAddress, "http://localhost:8000/services/ZELService");
  EXPECT_TRUE(s.StandAlong);
  EXPECT_TRUE(s.BrowserCommand.empty() && s.Lang.empty() && s.ProxyPort.empty());
}

TEST(GLTextWidth, SumsTheWidthsOfPrintableCharacters) {
  FontWidths().fill(0);
  // The table starts at the space, code 32, so A with code 65 sits at index 33.
  FontWidths()['A' - 32] = 7;
  FontWidths()['B' - 32] = 8;
  FontWidths()[' ' - 32] = 3;
  EXPECT_EQ(GLTextWidth(""), 0);
  EXPECT_EQ(GLTextWidth("AB"), 15);
  // 7 + 3 + 8 = 18: the tab and the two bytes of the accented letter add nothing.
  EXPECT_EQ(GLTextWidth("A B\t\xC3\xA9"), 18);  // no glyph, no width
  // The widths outlive a single call, so they are put back to zero.
  FontWidths().fill(0);
}

}  // namespace
}  // namespace kavrino
