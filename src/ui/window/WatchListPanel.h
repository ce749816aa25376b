#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/list/WatchListPorts.h"
#include "ui/list/ItemFilterBox.h"
#include "ui/list/ItemNumberField.h"
#include "ui/list/WatchListGrid.h"

namespace gavelon {

// The window's form: the item number entry, "Add to List", the site box and, filling the rest,
// the grid. Controls sit where the form's dialog-unit template puts them.
class WatchListPanel : public QWidget, public WatchListForm {
    Q_OBJECT

public:
    explicit WatchListPanel(QWidget* parent = nullptr);

    void ShowSites(int selected) override;
    void FocusItemNumberEntry() override;

    std::wstring ItemNumberText() const;
    int SelectedSite() const;

    WatchListGrid& Grid() { return m_grid; }
    ItemNumberField& ItemNumberEntry() { return m_entry; }
    QPushButton& AddButton() { return m_addButton; }
    QComboBox& SiteBox() { return m_siteBox; }
    ItemFilterBox& FilterBox() { return m_filter; }
    // Over the empty grid: how to put the first item on the list.
    const QLabel& EmptyListHint() const { return m_emptyHint; }

signals:
    void AddToListClicked();
    // The user chose another site; the entry index is the site table row.
    void SiteChosen(int index);
    void CellClicked(qint64 itemId, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceControls();
    void ShowEmptyListHint();

    QLabel m_entryLabel;
    ItemNumberField m_entry;
    QPushButton m_addButton;
    QLabel m_siteLabel;
    QComboBox m_siteBox;
    ItemFilterBox m_filter;
    WatchListGrid m_grid;
    QLabel m_emptyHint;
};

}  // namespace gavelon
