#pragma once
// A read-only table model over a record set: one row per row the record set shows (its
// filter and sort in force), one column per field, titled with the field name. It
// follows the record set's changes through its signals.

#include <QAbstractTableModel>
#include <QHash>

#include "archives/Recordset.h"
#include "core/DominiValori.h"

class ModelloRecordset : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloRecordset(QObject *parent = nullptr);

    // Binds the model to `rs` (null: no rows, no columns) and drops the column settings.
    void setRecordset(const RecordsetRef &rs);
    const RecordsetRef &recordset() const { return m_rs; }

    void impostaAllineamento(int colonna, Qt::Alignment allineamento);

    // The domains of the table's fields, looked up by column title (DominioCampoAcciaio,
    // DominioCampoProfilo); kept across bindings. A number outside its field's domain,
    // stored by an older version, shows in a short exponent form, in red, with the bounds
    // in its tool tip, so that it neither widens its column nor passes unseen.
    void impostaDomini(const Dominio *(*dominio)(QStringView campo));
    // Whether the cell holds a number outside its field's domain.
    bool fuoriDominio(int riga, int colonna) const;

    // The text a cell shows: a field as the archive's cards show it in their boxes
    // (TestoCampo).
    QString testo(int riga, int colonna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The record set's current row moved (-1: none); also sent after a new binding.
    void rigaCorrenteCambiata(int riga);

private:
    RecordsetRef m_rs;
    QHash<int, Qt::Alignment> m_allineamenti;
    const Dominio *(*m_dominio)(QStringView campo) = nullptr;

    const Dominio *dominio(int colonna) const;
};
