#pragma once

#include "controls/alertlist.h"
#include "model/documentnotifier.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class BarGraph;
class Glider;
class CommitField;
class CommitTextArea;
class GliderListModel;
class Moment;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class MomentList;
class QTableWidget;
class QTableWidgetItem;
class QAction;
class Tools;

// The main window: the user picks a glider, edits its parameters and its moments,
// and reads its CG, CG percent, all-up weight, wing loading and alerts. It keeps no
// copy of the model: it rebuilds every display from it on each activation and
// follows every change another window or a command announces, as it happens.
class EditGliderWindow : public QMainWindow {
    Q_OBJECT

public:
    EditGliderWindow();

    // Rebuilds the window from the model, makes it visible and brings it to the front.
    void Show();
    void InitializeWindow();
    void HideGroups();
    void SetUnitLabels();
    void SetupFormats();
    void RefreshAllValues();
    void RefreshMomentList();
    void RefreshGliderListPopup();
    void GenerateAlerts();
    double CGpercent() const;
    double WingLoad() const;

    void Event_Open();
    void Event_Activate();
    void Event_Close(QCloseEvent* event);
    void Event_EnableMenuItems();
    void Event_DocumentChanged(DocumentChanges what, const QObject* origin);

    void Tools1_Action(QAction* item);
    void GliderPopup_Change();
    void PopupMenu2_Change();
    bool PopupMenu2_MouseDown(int x, int y);
    void noseCheckBox_Action();

    void Listbox1_SelectionChanged();
    bool Listbox1_CellClick(int row, int column, int x, int y);
    void EditMomentCell(int row, int column);
    void Listbox1_CellAction(int row, int column);
    bool Listbox1_KeyDown(int key);
    bool Listbox1_CellKeyDown(int row, int column, int key);
    void BevelButton1_Action();
    void BevelButton3_Action();
    void BevelButton5_Action();
    void CalcButton_Action();

    // The moment whose list cell was opened for editing last.
    std::shared_ptr<Moment> Mom;

    Tools* Tools1;
    QLabel* StaticText40;
    QComboBox* GliderPopup;

    QGroupBox* GroupBox1;
    QLabel* StaticText21;
    QComboBox* PopupMenu2;
    QCheckBox* noseCheckBox;
    QLabel* StaticText28;
    QLabel* StaticText26;
    CommitField* NameField;
    QLabel* StaticText27;
    CommitField* CallSignField;
    QLabel* StaticText4;
    CommitField* WingAreaField;
    QLabel* utext11;
    QLabel* StaticText1;
    CommitField* CGFfield;
    QLabel* utext;
    QLabel* StaticText2;
    CommitField* CGAfield;
    QLabel* utext1;
    QLabel* StaticText3;
    CommitField* MaxGrossField;
    QLabel* utext12;
    CommitTextArea* Comments;

    QGroupBox* GroupBox3;
    QPushButton* BevelButton1;
    QPushButton* BevelButton5;
    QPushButton* CalcButton;
    MomentList* Listbox1;
    QPushButton* BevelButton3;

    QGroupBox* GroupBox2;
    QLabel* StaticText7;
    QLabel* CGText;
    QLabel* StaticText8;
    QLabel* CGPercentText;
    QLabel* StaticText38;
    BarGraph* BarGraph1;
    QLabel* StaticText39;
    QLabel* StaticText5;
    QLabel* WeightText;
    QLabel* StaticText6;
    QLabel* WingLoadText;
    AlertList* AlertBox;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildTopStrip(QWidget* content);
    void BuildParameters(QWidget* content);
    void BuildMoments(QWidget* content);
    void BuildCalculatedValues(QWidget* content);
    // Hides the groups, the glider pop-up and its label: they show only while the
    // document holds a glider.
    void HideGliderControls();
    void SetListColumns();
    void SetTabOrder();
    void BindToolbar();
    void BindParameterFields();
    void BindNumberField(CommitField* field, double Glider::*target, int kind);
    void BindTextField(CommitField* field, QString Glider::*target);
    void FillMomentRow(int row, const Moment& moment, int index);
    // The cell, made when it has none or other flags, showing the text.
    QTableWidgetItem* SetCell(int row, int column, const QString& text, Qt::ItemFlags extra = Qt::NoItemFlags);
    void BindMomentList();
    // The moment a row shows, and its index in the glider's list; null or -1 for none.
    std::shared_ptr<Moment> RowMoment(int row) const;
    int RowMomentIndex(int row) const;
    // Tells the other windows what this one wrote into the document.
    void Announce(DocumentChanges what);
    void MakeRowCurrent(int row);
    void SetCalcCaption();

    GliderListModel* m_gliderRows = nullptr;
    // The moments the list's rows show, in row order: a row names its moment by
    // identity, whatever has changed in the glider's list since it was filled.
    std::vector<std::shared_ptr<Moment>> m_rowMoments;
};

// The one main window, created and shown when none exists; it is built from the
// model when it is activated or asked to.
class EditGliderWindow* EditGliderWindow();
