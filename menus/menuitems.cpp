/*
 * Holds the menu table as constant data that both MenuActions and MenuBar1 walk. The first makes
 * an action for each entry that is not a separator, and the second places those actions by looking
 * up the same names. A changed name therefore has to be changed wherever code asks for it too, as
 * FileSave does.
 */
#include "menus/menuitems.h"

const QList<MenuEntry>& MenuBarEntries()
{
    using Role = MenuItemEntry::Role;
    // Built on the first call and kept until the program ends, so references to it stay good. Item
    // names are keys in MenuActions, so two items sharing one would leave only the later action to
    // be found. An entry without a fifth value has the Plain role. GlidersDelete, with false, is
    // disabled at each update until an Enabling handler turns it on, while GlidersAdd, with true,
    // is enabled by the update itself.
    static const QList<MenuEntry> menus{
        {"FileMenu", "&File", {
            {"FileNewFile", "New File", "Ctrl+N", true},
            {"FileOpen", "Open", "Ctrl+O", true},
            {"UntitledSeparator1", "-", "", true},
            {"FileSave", "Save", "Ctrl+S", false},
            {"FileSaveAs", "Save As...", "Ctrl+Shift+S", false},
            {"UntitledSeparator", "-", "", true},
            {"FileExport", "Export Glider...", "", false},
            {"FileImport", "Import...", "", true},
            {"UntitledSeparator0", "-", "", true},
            {"FilePageSetup", "Page Setup...", "Ctrl+Shift+P", true},
            {"FilePrint", "Print...", "Ctrl+P", false},
            {"FilePrintPreview", "Print Preview...", "", true},
            {"UntitledSeparator3", "-", "", true},
            {"FileQuit", "&Quit", "Ctrl+Q", true, Role::Quit},
        }},
        {"EditMenu", "&Edit", {
            {"EditUndo", "&Undo", "Ctrl+Z", true},
            {"UntitledMenu1", "-", "", true},
            {"EditCut", "Cu&t", "Ctrl+X", true},
            {"EditCopy", "&Copy", "Ctrl+C", true},
            {"EditPaste", "&Paste", "Ctrl+V", true},
            {"EditClear", "&Delete", "", true},
            {"UntitledMenu0", "-", "", true},
            {"EditSelectAll", "Select &All", "Ctrl+A", true},
        }},
        {"GlidersMenu", "&Glider", {
            {"GlidersAdd", "Add", "", true},
            {"GlidersDelete", "Delete", "", false},
            {"GlidersClone", "Duplicate", "", false},
        }},
        {"ToolsMenu", "&Tools", {
            {"ToolsQuickCG", "Quick CG", "", true},
            {"ToolsSolver", "Solver", "", false},
            {"ToolsGraphs", "Graphs", "", false},
            {"ToolsWheelLoads", "Find Wheel Loads", "", false},
        }},
        {"HelpMenu", "&Help", {
            {"HelpGettingStarted", "User guide", "", true},
            {"HelpSendFeedback", "Send Feedback", "", true},
            {"HelpQuorvelWebsite", "Quorvel Website", "", true},
            {"UntitledSeparator4", "-", "", true},
            {"HelpAboutQuorvel", "About Quorvel", "", true, Role::About},
        }},
    };
    return menus;
}
