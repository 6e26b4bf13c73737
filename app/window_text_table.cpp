// Which component of which window shows which resource string.

#include "app/window_text_table.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "dialogs/filters/filter_form.h"
#include "dialogs/filters/intelligent_filter_form.h"
#include "dialogs/options/options_form.h"
#include "dialogs/pathway/path_wizard_form.h"
#include "dialogs/query_wizard/expand_form.h"
#include "dialogs/query_wizard/load_query_form.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "dialogs/query_wizard/select_query_objects_form.h"
#include "dialogs/small/about_form.h"
#include "dialogs/small/edge_style_form.h"
#include "dialogs/small/layout_options_form.h"
#include "dialogs/small/save_options_form.h"
#include "dialogs/small/select_tabs_form.h"

namespace kavrino {

namespace {

// Short names for the rows below, which hold a component name, the kind of text, the resource
// string and, for a grid column, its index. The kind is part of what a row addresses, so a
// component may have several rows: SBOpenXML has a hint row with rsopen and a caption row with
// rsopen2.
constexpr auto C = TTextKind::Caption, L = TTextKind::Lines, H = TTextKind::Hint,
               I = TTextKind::Item, T = TTextKind::Title, K = TTextKind::Column;

// Recognizes a window by its run-time type. The cast is done on a pointer because it then gives
// null for another class; on a reference it would throw. A class derived from Form matches too.
// The cast needs the complete class, so the header of each form in the table must be included
// above.
template <class Form>
bool Is(const ui::TComponent& window) {
  return dynamic_cast<const Form*>(&window) != nullptr;
}

// Appends the parts in the order given. Nothing is merged or sorted: an empty part adds nothing,
// and a row present in two parts stays twice. The rows are copied, since the elements of an
// initializer list are const and cannot be moved from.
std::vector<TWindowText> Joined(std::initializer_list<std::vector<TWindowText>> parts) {
  std::vector<TWindowText> texts;
  for (const std::vector<TWindowText>& part : parts)
    texts.insert(texts.end(), part.begin(), part.end());
  return texts;
}

// A page of check boxes: its tab, its check group and the buttons that check and uncheck all.
std::vector<TWindowText> CheckPageTexts(std::string_view tab, TResourceString tabText,
                                        std::string_view group, TResourceString groupText,
                                        std::string_view checkAll, std::string_view uncheckAll) {
  // The button captions are the same on each page, so callers pass only the buttons' names.
  // Swapping two names or two texts in a call still compiles and would put a caption on the wrong
  // component.
  return {{tab, C, tabText},
          {group, C, groupText},
          {checkAll, C, rscheckall},
          {uncheckAll, C, rsuncheckall}};
}

// The pages of databases, object types and interaction types that the query wizard, the
// expand dialog and the filter dialog share; only the object type page's tab differs.
std::vector<TWindowText> SharedCheckPageTexts(TResourceString objectTypeTab) {
  // Three pages of four rows give twelve. A form that uses this list must name its components as
  // here; renaming one means changing all three forms or giving that form rows of its own. The
  // query wizard passes rsobjectfilter, the other two rsobjecttypefilter.
  return Joined(
      {CheckPageTexts("TabDBFilter", rsdatabasefilter, "CheckDatabase", rsdatabases,
                      "ButtonCheckAllDB", "ButtonUncheckAllDB"),
       CheckPageTexts("TabObjTypeFilter", objectTypeTab, "CheckObjectType", rstypes,
                      "ButtonCheckAllType", "ButtonUncheckAllType"),
       CheckPageTexts("TabInteractionType", rsinteractiontypefilter, "CheckInteractionType",
                      rsinteractiontypes, "ButtonCheckAllIntType", "ButtonUncheckAllIntType")});
}

// The object list of the query wizard and of the expand dialog.
std::vector<TWindowText> SynGridTexts() {
  // The four rows name one component, so the last number, the column counted from 0, tells them
  // apart. If the columns change in one form, they must change in the other too, or a heading
  // stands over the wrong data.
  return {{"SynGrid", K, rsname, 0},
          {"SynGrid", K, rstype, 1},
          {"SynGrid", K, rsorganism, 2},
          {"SynGrid", K, rslevel, 3}};
}

// The main window has no colour dialog of its own: the dialogs that pick colours have theirs.
std::vector<TWindowText> MainFormTexts() {
  // A command offered in several places needs a row for each: rsexpand goes to MenuExpand,
  // MenuExpandMain and MenuExpandTree, and to SBExpand both as hint and as caption. The four
  // TabControl items carry no index, so only their order, rsallgraph, rspaths, rsrings, rssearch,
  // tells them apart. Keep it in step with the tab numbers, which MenuHighLightClick uses when it
  // compares TabIndex with stRings.
  return {{"MenuFile", C, rsfile},
          {"MenuEdit", C, rsedit},
          {"ButtonWaitCancel", C, rscancel},
          {"MenuAbout", C, rsabout},
          {"MenuAnalysis", C, rsanalysis},
          {"MenuConnect", C, rsconnect},
          {"MenuExit", C, rsexit},
          {"MenuFindCircles", C, rsfindcircles},
          {"MenuFindPaths", C, rsfindpaths},
          {"MenuFundamentalRings", C, rsfindfundamentalrings},
          {"MenuHelp", C, rshelp},
          {"TabControl", I, rsallgraph},
          {"TabControl", I, rspaths},
          {"TabControl", I, rsrings},
          {"TabControl", I, rssearch},
          {"MenuQueryWizard", C, rsquerywizard},
          {"SBQueryWizard", H, rsquerywizard},
          {"MenuPathQueryWizard", C, rspathwaywizard},
          {"SBPathQueryWizard", H, rspathwaywizard},
          {"MenuOpenXML", C, rsopen},
          {"SBOpenXML", H, rsopen},
          {"MenuSaveXML", C, rssaveas},
          {"SBSaveXML", H, rssaveas},
          {"MenuImageSave", C, rssaveimage},
          {"SBSaveImage", H, rssaveimage},
          {"MenuRenameTab", C, rsrenametab},
          {"MenuCloseTab", C, rsclosetab},
          {"MenuSavePathways", C, rssaveshortestpathways},
          {"MenuSaveCycles", C, rssavecycles},
          {"MenuUndo", C, rsundo},
          {"SBUndo", H, rsundo},
          {"MenuHideSelected", C, rshideselected},
          {"SBHideSelected", H, rshideselected},
          {"MenuHideUnConnected", C, rshideunconnected},
          {"MenuFilter", C, rsfilter},
          {"MenuIntelligentFilter", C, rsintelligentfilter2},
          {"MenuPathwayFilter", C, rsshortestpathwayfilter},
          {"MenuCircleFilter", C, rscirclefilter},
          {"SBFilter", H, rsfilter},
          {"MenuAddObjects", C, rsaddobjects},
          {"MenuUnion", C, rsuniongraph},
          {"MenuIntersect", C, rsintersectgraph},
          {"MenuView", C, rsview},
          {"MenuShowNames", C, rsshownames},
          {"MenuShowConnections", C, rsshowconnections},
          {"MenuShowScore", C, rsshowconnectionscore},
          {"MenuFitOnScreen", C, rsfitonscreen},
          {"SBFitOnScreen", H, rsfitonscreen},
          {"MenuOrientedGraph", C, rsorientedgraph},
          {"MenuLayout", C, rslayout},
          {"MenuLayoutAll", C, rslayoutall},
          {"SBReLayout", H, rslayoutall},
          {"MenuLayoutSelected", C, rslayoutselected},
          {"MenuItemStraight", C, rsstraightrelations},
          {"MenuOptions", C, rsoptions},
          {"MenuSettings", C, rssettings},
          {"SaveDialog", T, rstitlesavedialog},
          {"OpenDialog", T, rstitleopendialog},
          {"MenuReset", C, rsresethighlight},
          {"MenuHighLight", C, rshighlight},
          {"MenuMarkObject", C, rsmark},
          {"MenuMarkObjectTree", C, rsmark},
          {"MenuMarkSelected", C, rsmarkselected},
          {"MenuMarkSelectedTree", C, rsmarkselected},
          {"MenuUnMarkSelected", C, rsunmarkselected},
          {"MenuUnMarkSelectedTree", C, rsunmarkselected},
          {"MenuOpenTabPath", C, rsopeninseparatetab},
          {"MenuExpand", C, rsexpand},
          {"MenuExpandMain", C, rsexpand},
          {"MenuExpandTree", C, rsexpand},
          {"SBExpand", H, rsexpand},
          {"MenuProperty", C, rsproperty},
          {"MenuPropertyTree", C, rsproperty},
          {"MenuSelectLayout", C, rsselectlayouttype},
          {"MenuLayoutProperties", C, rslayoutproperties},
          {"MenuSelectAll", C, rsselectall},
          {"MenuSelectNeighbour", C, rsselectneighbours},
          {"MenuInvertSelection", C, rsinvertselection},
          {"ScaleBox", H, rsscale},
          {"EditSearch", C, rssearch2},
          // The tool buttons show words where pictures were designed, and the side tree's
          // menu has an item more.
          {"SBOpenXML", C, rsopen2},
          {"SBSaveXML", C, rssave},
          {"SBSaveImage", C, rsimage},
          {"SBQueryWizard", C, rsquerybutton},
          {"SBPathQueryWizard", C, rspathwaybutton},
          {"SBUndo", C, rsundo},
          {"SBHideSelected", C, rshidebutton},
          {"SBFilter", C, rsfilter},
          {"SBExpand", C, rsexpand},
          {"SBReLayout", C, rslayout},
          {"SBFitOnScreen", C, rsfit},
          {"ButtonCloseTab", C, rsclosetabbutton},
          {"ButtonCloseTab", H, rsclosetab},
          {"SpeedButtonSearch", C, rsgo},
          {"MenuSelectPath", C, rsselect}};
}

// Component names count only within their window: Label1 has the synonym text here, the line width
// in the edge style dialog and the language choice in the options. Rows can be shared only where
// two forms agree on both names and texts.
std::vector<TWindowText> QueryWizardTexts() {
  // Three lists of the wizard's own alternate with the two shared ones. Column numbers start again
  // at 0 for each grid. The numbered buttons of the organism page do not show their use: Button1
  // has the edit text, Button2 delete all and Button4 delete.
  return Joined({{{"", C, rsquerywizard}, {"TabSynonym", C, rssynonyms}},
                 SynGridTexts(),
                 {{"ButtonSynEdit", C, rsedit},
                  {"ButtonSynDelete", C, rsdelete},
                  {"ButtonSynDeleteAll", C, rsdeleteall},
                  {"Label1", C, rssynonym},
                  {"Label2", C, rstype},
                  {"Label3", C, rslevel},
                  {"ButtonSynAdd", C, rsadd},
                  {"TabDBLinks", C, rsdatabaselinks},
                  // The form itself says "Darabase name" and "Database IDs" here; a translation
                  // writes the texts the other windows use for a database name and id.
                  {"DBGrid", K, rsdatabaseid, 0},
                  {"DBGrid", K, rsdatabasename, 1},
                  {"DBGrid", K, rslevel, 2},
                  {"ButtonDBEdit", C, rsedit},
                  {"ButtonDBDelete", C, rsdelete},
                  {"ButtonDBDeleteAll", C, rsdeleteall},
                  {"Label4", C, rsdatabasename},
                  {"Label5", C, rsdatabaseid},
                  {"Label6", C, rslevel},
                  {"ButtonDBAdd", C, rsadd},
                  {"TabOrganism", C, rsorganism},
                  {"Button1", C, rsedit},
                  {"Button2", C, rsdeleteall},
                  {"Button4", C, rsdelete},
                  {"OrganismGrid", K, rsorganism, 0},
                  {"Label7", C, rsorganism},
                  {"ButtonOrganism", C, rsadd}},
                 SharedCheckPageTexts(rsobjectfilter),
                 {{"ButtonOK", C, rsok},
                  {"ButtonCancel", C, rscancel},
                  {"ButtonReset", C, rsresetform},
                  {"OpenDialog", T, rstitleopendialog},
                  {"OnlyDirectDB", C, rsdirectrelationsonly},
                  {"OnlyDirect", C, rsdirectrelationsonly},
                  {"DirectOnlyType2", C, rsdontconnectwithexistedobjects},
                  {"DirectOnlyType2DB", C, rsdontconnectwithexistedobjects},
                  {"OpenFileBitBtn", H, rsopenfile}}});
}

// Some names are also found in the main window but with other texts: MenuExit has rsclose here and
// rsexit there. MenuFile and MenuHelp use the same strings in both, so a new translation of these
// shows in both windows.
std::vector<TWindowText> PathWizardTexts() {
  return {{"", C, rspathwaywizard},
          {"MenuFile", C, rsfile},
          {"MenuHelp", C, rshelp},
          {"StartPathQuery", C, rsfindpathways},
          {"LabelPathLen", C, rspathwaylength},
          {"MenuNew", C, rsnew},
          {"MenuOpen", C, rsopen2},
          {"MenuSave", C, rssave},
          {"MenuExit", C, rsclose},
          {"SaveDialog", T, rstitlesavedialog},
          {"OpenDialog", T, rstitleopendialog}};
}

// Label1, Label2 and Label3 stand for width, style and colour, which their names do not show.
// ColorDialog has a title row here because it belongs to this form; the options window has rows
// for its own dialogs.
std::vector<TWindowText> EdgeStyleTexts() {
  return {{"", C, rsselectstyle},
          {"Label1", C, rslinewidth},
          {"Label2", C, rslinestyle},
          {"Label3", C, rslinecolor},
          {"ButtonOK", C, rsok},
          {"ButtonCancel", C, rscancel},
          {"ColorDialog", T, rstitlecolordialog}};
}

// Its organism page has no edit button and no label.
std::vector<TWindowText> ExpandTexts() {
  // TabSynonym has the same name as in the query wizard but another text, rsobjects instead of
  // rssynonyms, so its row cannot move into the shared lists. Button2 and Button4 do have the
  // wizard's texts, delete all and delete.
  return Joined({{{"", C, rsexpand},
                  {"ButtonOK", C, rsok},
                  {"ButtonCancel", C, rscancel},
                  {"TabSynonym", C, rsobjects},
                  {"ButtonSynDelete", C, rsdelete},
                  {"ButtonSynDeleteAll", C, rsdeleteall},
                  {"Label3", C, rslevel},
                  {"DirectOnly", C, rsdirectrelationsonly},
                  {"TabOrganism", C, rsorganism},
                  {"Button2", C, rsdeleteall},
                  {"Button4", C, rsdelete},
                  {"Label7", C, rsorganism},
                  {"ButtonOrganism", C, rsadd},
                  {"DirectOnlyType2", C, rsdontconnectwithexistedobjects}},
                 SharedCheckPageTexts(rsobjecttypefilter),
                 SynGridTexts(),
                 {{"OrganismGrid", K, rsorganism, 0}}});
}

std::vector<TWindowText> FilterTexts() {
  // The organism page here is a group of check boxes and not a grid, so CheckPageTexts can build
  // it. Its button names end in DB1 and those of the database page in DB; mixing them up would
  // leave a pair without rows. The list has 3 + 4 + 12 = 19 rows.
  return Joined({{{"", C, rsfilter}, {"ButtonOK", C, rsok}, {"ButtonCancel", C, rscancel}},
                 CheckPageTexts("TabOrganism", rsorganism, "CheckOrganism", rsorganisms,
                                "ButtonCheckAllDB1", "ButtonUncheckAllDB1"),
                 SharedCheckPageTexts(rsobjecttypefilter)});
}

std::vector<TWindowText> OptionsTexts() {
  // Some strings serve several groups: rsusername goes to the database, web service and proxy
  // labels, so one translation must suit all three. ComboBoxLanguage has three item rows without
  // an index, told apart by their order, and then a caption row with rsauto. A language added to
  // the choices needs an item row in the matching place.
  return {{"", C, rsoptions},
          {"TabDBConnection", C, rsdatabaseconnection},
          {"LabelHost", C, rshost},
          {"LabelPort", C, rsport},
          {"LabelUsername", C, rsusername},
          {"LabelPassword", C, rspassword},
          {"LabelDatabase", C, rsdatabasename},
          {"CheckBoxUseWebservice", C, rsusewebservice},
          {"GroupBoxWebservice", C, rswebservicesettings},
          {"LabelWSAddress", C, rswebserviceaddress},
          {"LabelWSUsername", C, rsusername},
          {"LabelWSPassword", C, rspassword},
          {"CheckBoxProxy", C, rsuseproxy},
          {"GroupBoxProxy", C, rsproxysettings},
          {"LabelProxyHost", C, rshost},
          {"LabelProxyPort", C, rsport},
          {"LabelProxyUser", C, rsusername},
          {"LabelProxyPassword", C, rspassword},
          {"TabSheetColor", C, rscolors},
          {"LabelSelectionColor", C, rsselectioncolor},
          {"LabelFont", C, rsfont},
          {"FontExample", C, rsexample},
          {"LabelEdgeSelectionColor", C, rsedgeselectioncolor},
          {"TabCommon", C, rscommon},
          {"Label1", C, rsselectlanguage},
          {"Label2", C, rscpucount},
          {"LabelImagePath", C, rspathtoicons},
          {"LabelLangPath", C, rspathtolanguagefiles},
          {"ComboBoxLanguage", I, rsauto},
          {"ComboBoxLanguage", I, rsenglishen},
          {"ComboBoxLanguage", I, rsrussianru},
          {"ComboBoxLanguage", C, rsauto},
          {"GPUCheckBox", C, rsgpuacceleration},
          {"ButtonSave", C, rssave},
          {"ButtonCancel", C, rscancel},
          {"LoadPage", C, rsloadproperties},
          {"CheckBoxLoadSentences", C, rsloadsentences},
          {"CheckBoxLoadLinks", C, rsloadlinks},
          {"GroupBoxMySQL", C, rsmysqlsettings},
          {"CheckBoxStandAlong", C, rsstandalong},
          {"LabelBackgroundColor", C, rsbackgroundcolor},
          {"LabelFontColor", C, rsfontcolor},
          {"LabelBrowserCommand", C, rsbrowsercommand},
          {"LabelMailCommand", C, rsmailcommand},
          {"ColorDialog", T, rstitlecolordialog},
          {"FontColorDialog", T, rstitlecolordialog},
          {"FontDialog", T, rstitlefontdialog},
          {"SelectDirectoryDialog", T, rstitlefolderdialog}};
}

std::vector<TWindowText> SelectObjectsTexts() {
  // Button4 has the cancel text here but the delete text in the query wizard and the expand
  // dialog, so rows with numbered names cannot be copied between forms.
  return {{"", C, rsselectobjects}, {"Button3", C, rsok}, {"Button4", C, rscancel}};
}

std::vector<TWindowText> AboutTexts() {
  return {{"", C, rsabout},
          {"Label2", C, rsversion},
          {"ButtonClose", C, rsclose},
          {"e_mail", C, rscontacttodevelopers},
          {"LabelMakers", C, rsaboutmakers},
          {"LabelCitation", C, rsaboutcitation}};
}

std::vector<TWindowText> LayoutOptionsTexts() {
  // Seven components take rows of kind L instead of a caption. Several names differ only slightly,
  // such as LabelF_l and LabelF_l2 or LabelFi_L and LabelFr_L, so copy them exactly. The numbers
  // of the plain labels do not follow the order of the rows: Label5 comes first, and Label4
  // follows Label3 with rsfmequals after rsfpequals.
  return {{"", C, rslayoutproperties},
          {"TabSheetFirst", C, rsslowlayout},
          {"TabSheetSpring", C, rsquicklayout},
          {"LabelFq_K", L, rscoefficientrepulsionobj},
          {"Label5", C, rsfqkequals},
          {"LabelFi_L", L, rscoefficientrepulsionforce},
          {"Label6", C, rsfilequals},
          {"LabelF_l2", L, rscoefficientattractionforce},
          {"Label7", C, rsfppequals},
          {"LabelF_l", L, rsnominallengthrepulsion},
          {"LabelF_k", L, rscoefficientrepulsion},
          {"LabelF_m", L, rsnominallengthattraction},
          {"LabelF_p", L, rscoefficientattraction},
          {"Label1", C, rsflequals},
          {"Label2", C, rsfkequals},
          {"Label3", C, rsfpequals},
          {"Label4", C, rsfmequals},
          {"StaticText1", C, rsrecomendvalue},
          {"StaticText2", C, rsfkrecommendation},
          {"GroupBox1", C, rsparamextforcefield},
          {"LabelFr_R0", C, rsradiusforcefield},
          {"LabelFr_L", C, rscoefficientgain},
          {"Button1", C, rsok},
          {"ButtonCancel", C, rscancel}};
}

// The windows below set their texts when they are made, after the language of the start
// is loaded; a later change of language reaches them here.
std::vector<TWindowText> LoadQueryTexts() {
  return {{"", C, rsloadquery}};
}

std::vector<TWindowText> SaveOptionsTexts() {
  return {{"", C, rssaveproperties},
          {"CheckBoxSaveLinks", C, rssavelinks},
          {"CheckBoxSaveSentences", C, rssavesentences},
          {"ButtonOK", C, rsok}};
}

std::vector<TWindowText> SelectTabsTexts() {
  // The group of check boxes repeats rsselecttabs, so a change to that string shows in both rows.
  return {{"", C, rsselecttabs},
          {"CheckGroupTabs", C, rsselecttabs},
          {"ButtonOK", C, rsok},
          {"ButtonCancel", C, rscancel}};
}

std::vector<TWindowText> IntelligentFilterTexts() {
  // The operator items have no index, so the order rsand, rsor_big must match what the dialog
  // takes its first and second choice to mean. The main window's MenuIntelligentFilter uses
  // another string, rsintelligentfilter2, so a change of wording has to be made in both.
  return {{"", C, rsintelligentfilter},
          {"ComboBoxOperator", I, rsand},
          {"ComboBoxOperator", I, rsor_big},
          {"ButtonOK", C, rsok},
          {"ButtonCancel", C, rscancel},
          {"LabelCentrality", C, rscentralitythreshold},
          {"LabelSpecificity", C, rsspecificitythreshold},
          {"LabelAbsVal", C, rsabsolutevalue}};
}

}  // namespace

// Builds the table on the first call and returns the same vector afterwards; C++ runs the
// initialization once even if two threads call together. The rows hold resource strings, which
// ResourceText turns into text, so a change of language needs no new table.
const std::vector<TWindowTexts>& WindowTextTable() {
  // An entry joins a class name, the test for that class and its rows. The compiler does not check
  // that the three belong together, so a copied entry needs all of them changed. A new window
  // needs its header included, a function with its rows and an entry here. The entries refer to no
  // window object, so the table can be built before the windows exist.
  static const std::vector<TWindowTexts> table = {
      {"TMainForm", Is<TMainForm>, MainFormTexts()},
      {"TQueryWizardForm", Is<TQueryWizardForm>, QueryWizardTexts()},
      {"TPathWizardForm", Is<TPathWizardForm>, PathWizardTexts()},
      {"TFormEdgeStyle", Is<TFormEdgeStyle>, EdgeStyleTexts()},
      {"TFormExpand", Is<TFormExpand>, ExpandTexts()},
      {"TFilterForm", Is<TFilterForm>, FilterTexts()},
      {"TOptionsForm", Is<TOptionsForm>, OptionsTexts()},
      {"TSelectQueryObjectsForm", Is<TSelectQueryObjectsForm>, SelectObjectsTexts()},
      {"TFormAbout", Is<TFormAbout>, AboutTexts()},
      {"TLayoutOptionsForm", Is<TLayoutOptionsForm>, LayoutOptionsTexts()},
      {"TFormIntelligentFilter", Is<TFormIntelligentFilter>, IntelligentFilterTexts()},
      {"TFormLoadQuery", Is<TFormLoadQuery>, LoadQueryTexts()},
      {"TSaveOptionsForm", Is<TSaveOptionsForm>, SaveOptionsTexts()},
      {"TSelectTabsForm", Is<TSelectTabsForm>, SelectTabsTexts()}};
  return table;
}

}  // namespace kavrino
