/*
 * Builds the toolbar and maps its items to commands. Both sides meet in the object name: AddItem
 * sets it, and CommandOf looks it up in its own table, so a name changed on one side alone makes
 * the item answer None. The order of the constructor's calls is the order on screen.
 */
#include "windows/editor/tools.h"

#include "pictures/pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>

Tools::Tools(QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("Tools1"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    AddGliderTool = AddItem("AddGliderTool", "Add", add32());
    DeleteGliderTool = AddItem("DeleteGliderTool", "Delete", Delete32());
    DupeGliderTool = AddItem("DupeGliderTool", "Duplicate", duplicate32());
    ToolItem4 = addSeparator();
    ToolItem4->setObjectName(QStringLiteral("ToolItem4"));
    ToolItem4->setText(QStringLiteral("Untitled"));
    quickCGTool = AddItem("quickCGTool", "Quick CG", CG32());
    SolverTool = AddItem("SolverTool", "Solver", Solver32());
    GraphTool = AddItem("GraphTool", "Graph", graph32());
    loadTool = AddItem("loadTool", "Wheel Load", load32());
    // Created pushed, and it stays so: alone in an exclusive group, a click cannot
    // release it.
    loadTool->setCheckable(true);
    // Clicking the checked action of an exclusive group still emits triggered but not toggled, so
    // a click can be followed only through triggered.
    loadTool->setChecked(true);
    (new QActionGroup(this))->addAction(loadTool);
}

ToolCommand CommandOf(const QString& itemName)
{
    static const std::pair<const char*, ToolCommand> commands[] = {
        {"AddGliderTool", ToolCommand::AddGlider}, {"DeleteGliderTool", ToolCommand::DeleteGlider},
        {"DupeGliderTool", ToolCommand::DuplicateGlider}, {"QuickCGTool", ToolCommand::QuickCG},
        {"SolverTool", ToolCommand::Solver}, {"LoadTool", ToolCommand::WheelLoad},
        {"GraphTool", ToolCommand::Graph},
    };
    // The separator's "ToolItem4" matches no entry and falls through to None.
    for (const auto& [name, command] : commands)
        if (itemName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return command;
    return ToolCommand::None;
}

QAction* Tools::AddItem(const char* name, const char* caption, const QPixmap& icon)
{
    QAction* item = addAction(QIcon(icon), QString::fromLatin1(caption));
    item->setObjectName(QLatin1String(name));
    // QAction answers with its caption while its tooltip is empty.
    item->setToolTip(QString());
    item->setEnabled(true);
    return item;
}
