// Every window the program has, in English and in Russian: each caption of a label, button
// or check box fits its control by the widget set's own measure, lies within its window and
// is covered by nothing beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/program.h"
#include "app/program_units.h"
#include "app/start_form.h"
#include "dialogs/pathway/path_wizard_form.h"
#include "dialogs/properties/vertex_property_form.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "session/session.h"
#include "tests/app/caption_faults.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;

const std::string kExample = KAVRINO_EXAMPLES_DIR "/p53-pathway.zel";

class CaptionFitGuiTest : public ::testing::TestWithParam<const char*> {
 protected:
  CaptionFitGuiTest() {
    User();
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n[Language]\nLang_dir=" +
                                                   std::string(KAVRINO_LANGUAGE_DIR) +
                                                   "\nLang=" + GetParam() + "\n");
    InitializeUnits();
  }
  ~CaptionFitGuiTest() override {
    const std::vector<TForm*> all = TForm::All();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if ((*it)->Owner() == &Application() &&
          std::find(before.begin(), before.end(), *it) == before.end())
        delete *it;
    FinalizeUnits();
    ResetResourceTexts();
    Application().SetTitle("");
  }

  // The windows start-up makes, on the example network, with the windows made on demand:
  // the splash, a property window of an object and of the interaction with the longest
  // type, and the pathway slots' dialogs.
  void MakeEveryWindow() {
    form = CreateWindows(Session(), nullptr, {folder.Path().string() + "/", {kExample}});
    User().Show(*form);
    ASSERT_TRUE(WaitUntil([&] { return form->VTreeView->Count() > 0; }));
    new TStartForm(&Application());
    const TGraph& g = *CurrentWorkSpace()->Graph;
    TVertex object = nullptr, interaction = nullptr;
    for (std::int32_t i = 0; i < g.VertexCount(); ++i) {
      const TVertex v = g.GetVertex(i);
      TVertex& kept = IsInteraction(v) ? interaction : object;
      if (!kept || Longest(*v) > Longest(*kept)) kept = v;
    }
    ASSERT_TRUE(object && interaction);
    for (TVertex v : {object, interaction})
      form->OpenPropertyWindow()->Fill(v, false);
    PathWizardForm->InsertObjectSlot(-1);
  }
  // The length of what heads the vertex's property window: an object's organism, an
  // interaction's type.
  static std::size_t Longest(const TVertexRec& v) {
    const TVertexPropertyModel m = DescribeVertex(v, Dictionaries());
    return std::max(m.Organism.size(), m.InteractionType.size());
  }

  // Each window shown in turn, as a user would see it, and hidden again; some have titles
  // that no search on screen takes, so none is looked for.
  void ExpectEveryWindowFits() {
    const std::vector<TForm*> all = TForm::All();
    for (TForm* window : all) {
      const bool shown = window->Visible();
      window->Show();
      Settle();
      for (const std::string& fault : CaptionFaults(*window))
        ADD_FAILURE() << GetParam() << ", " << window->Name() << ": " << fault;
      if (!shown) window->Hide();
    }
  }

  const std::vector<TForm*> before = TForm::All();
  TempFolder folder;
  TMainForm* form = nullptr;
};

TEST_P(CaptionFitGuiTest, EveryCaptionOfEveryWindowFitsItsControl) {
  MakeEveryWindow();
  ExpectEveryWindowFits();
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitGuiTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace kavrino
