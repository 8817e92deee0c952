#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The weight-and-balance sheet of the current glider, laid out as one page of
// 590 x 740 points below the program's menu bar. Shown with its Close button it is
// the print preview; its page drawn on paper is the printed sheet. It keeps nothing
// of its own: every activation fills it again from the document, and so does every
// change to the document while it is open, whichever window made it.
class PrintWindow : public QWidget {
    Q_OBJECT

public:
    PrintWindow();

    // The sheet's page, which holds every control of the sheet and is what prints.
    QWidget* Page() const;

    void Listbox1_Open();
    void CloseButton1_Action();
    void Event_Activate();
    void Event_DocumentChanged();

    void RefreshAllValues();
    void RefreshMomentList();
    void GenerateAlerts();
    void CalculateWeights();

    QLabel* StaticText6;
    QLabel* NameField;
    QLabel* datetext;
    QPushButton* CloseButton1;
    QLabel* StaticText12;
    QLabel* StaticText13;
    QLabel* StaticText5;
    QLabel* WingAreaField;
    QLabel* StaticText4;
    QLabel* MaxGrossField;
    QLabel* StaticText2;
    QLabel* CGFfield;
    QLabel* StaticText3;
    QLabel* CGAfield;
    QLabel* StaticText15;
    QLabel* MainArm;
    QLabel* StaticText16;
    QLabel* TailArm;
    QLabel* StaticText17;
    QLabel* NoseArm;
    QLabel* StaticText9;
    QLabel* WingLoadText;
    QLabel* StaticText8;
    QLabel* WeightText;
    QLabel* StaticText10;
    QLabel* CGText;
    QLabel* StaticText11;
    QLabel* CGPercentText;
    QLabel* StaticText18;
    QLabel* Main;
    QLabel* StaticText19;
    QLabel* Tail;
    QLabel* StaticText20;
    QLabel* Nose;
    QLabel* StaticText14;
    QTableWidget* Listbox1;
    QTableWidget* AlertBox;
    QLabel* StaticText1;
    QLabel* StaticText21;
    QPlainTextEdit* TextArea1;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_page;

    void BuildHeading();
    void BuildParameters();
    void BuildCondition();
    void BuildLists();
    void BuildComments();
    void SetDecimalColumn(int column, int offset);
    // The name and contest number of the heading, smaller when they do not fit.
    void ShowName(const QString& name, const QString& contest);
};

// The one sheet window, created and shown when none exists.
class PrintWindow* PrintWindow();
