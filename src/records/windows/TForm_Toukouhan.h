#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelmora {

class DataGrid;
class DataNavigator;
class DataSession;
class DatasetModel;
class HourMinuteEdit;
class LookupCombo;
class ModelCursor;
class RecordForm;

// The walking-group editor (登校班マスタ): a browse grid of the groups, an
// edit panel over the current one and a navigator. The leader drop-down
// offers the pupils of the current group's households (below grade 7, not
// left, highest grade first, as "3-1 山田 太郎"); a group being inserted has
// none until it is posted.
class TForm_Toukouhan : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Toukouhan(DataSession &session, QWidget *parent = nullptr);
    ~TForm_Toukouhan() override;

    DatasetModel *model() const { return m_model; }
    ModelCursor *cursor() const { return m_cursor; }
    DataGrid *grid() const { return m_grid; }
    DataNavigator *navigator() const { return m_navigator; }
    LookupCombo *leaderCombo() const { return m_leader; }
    HourMinuteEdit *meetingTimeEdit() const { return m_time; }
    QLineEdit *districtIdEdit() const { return m_districtId; }
    QLineEdit *districtEdit() const { return m_district; }
    QLineEdit *groupEdit() const { return m_group; }

    // Posts a pending group; false (after the message) when it was refused.
    bool postPending();

public Q_SLOTS:
    void Button1Click();
    void reject() override;

private:
    void buildPanel(QWidget *panel);
    void DBNavigator1Click(int button);
    void followCurrentGroup();

    DataSession &m_session;
    DatasetModel *m_model;
    ModelCursor *m_cursor;
    RecordForm *m_form;
    DataGrid *m_grid;
    DataNavigator *m_navigator;
    QLineEdit *m_districtId = nullptr;
    QLineEdit *m_district = nullptr;
    QLineEdit *m_group = nullptr;
    LookupCombo *m_leader = nullptr;
    QLineEdit *m_place = nullptr;
    HourMinuteEdit *m_time = nullptr;
    QPushButton *m_close;
    QVariant m_leaderGroup;   // the group whose pupils the drop-down offers
    bool m_leaderListLoaded = false;
};

} // namespace pelmora
