// A read-only table model over a record set: one row per row the record set shows (its
// filter and sort in force), one column per field, titled with the field name.
#include "ModelloRecordset.h"

#include <QColor>
#include <cmath>

#include "TestiScheda.h"
#include "platform/Regionale.h"

namespace {

// Only these numeric types are checked against a domain. Text, dates and booleans are never shown
// as out of bounds.
bool numero(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

} // namespace

ModelloRecordset::ModelloRecordset(QObject *parent) : QAbstractTableModel(parent) {}

void ModelloRecordset::setRecordset(const RecordsetRef &rs)
{
    // The old record set is disconnected inside the reset, so its later signals no longer reset or
    // repaint this model. The column alignments are dropped too, so Imposta_DataGrid has to set
    // them again after each binding. The domains stay.
    beginResetModel();
    if (m_rs)
        disconnect(m_rs.data(), nullptr, this, nullptr);
    m_rs = rs;
    m_allineamenti.clear();
    if (m_rs) {
        Recordset *r = m_rs.data();
        // A filter or re-read on the record set is passed on as one whole-model reset between
        // these two signals.
        connect(r, &Recordset::righeInCambiamento, this, &ModelloRecordset::beginResetModel);
        connect(r, &Recordset::righeCambiate, this, &ModelloRecordset::endResetModel);
        connect(r, &Recordset::rigaModificata, this, [this](int riga) {
            // Row numbers outside the current rows, -1 among them, are ignored. A valid row is
            // repainted across all its columns.
            if (riga >= 0 && riga < rowCount())
                emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
        });
        connect(r, &Recordset::rigaCorrenteCambiata, this, &ModelloRecordset::rigaCorrenteCambiata);
    }
    endResetModel();
    // This is sent after the reset ends, so listeners already see the new rows. A null binding
    // reports -1.
    emit rigaCorrenteCambiata(m_rs ? m_rs->absolutePosition() : -1);
}

void ModelloRecordset::impostaAllineamento(int colonna, Qt::Alignment allineamento)
{
    m_allineamenti.insert(colonna, allineamento);
    // With no rows there is no range to repaint. The alignment is still stored for the rows a
    // later read brings.
    if (rowCount() > 0)
        emit dataChanged(index(0, colonna), index(rowCount() - 1, colonna));
}

void ModelloRecordset::impostaDomini(const Dominio *(*dominio)(QStringView campo))
{
    // Changing the domains can change any cell's text, colour and tool tip, so the whole model is
    // reset.
    beginResetModel();
    m_dominio = dominio;
    endResetModel();
}

const Dominio *ModelloRecordset::dominio(int colonna) const
{
    if (!m_dominio || !m_rs || colonna < 0 || colonna >= columnCount())
        return nullptr;
    // The lookup goes by the field's name, not by its column number.
    return m_dominio(m_rs->fieldName(colonna));
}

bool ModelloRecordset::fuoriDominio(int riga, int colonna) const
{
    const Dominio *d = dominio(colonna);
    if (!d || !m_rs)
        return false;
    const QVariant v = m_rs->valueAt(riga, colonna);
    return numero(v) && !NelDominio(v.toDouble(), *d);
}

int ModelloRecordset::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rs ? 0 : m_rs->recordCount();
}

int ModelloRecordset::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rs || !m_rs->isOpen() ? 0 : m_rs->fieldCount();
}

QString ModelloRecordset::testo(int riga, int colonna) const
{
    if (!m_rs)
        return {};
    const QVariant v = m_rs->valueAt(riga, colonna);
    // An empty or null field shows as an empty cell, whatever its domain.
    if (!v.isValid() || v.isNull())
        return {};
    if (fuoriDominio(riga, colonna)) {
        const double x = v.toDouble();
        if (std::isnan(x))
            return QStringLiteral("non valido");
        if (std::isinf(x))
            return x > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
        // Infinities and NaN get their own short texts. Any other out-of-bounds number is written
        // in the regional scientific form.
        return Regionale::Format(x, QStringLiteral("Scientific"));
    }
    return TestoCampo(v);
}

QVariant ModelloRecordset::data(const QModelIndex &index, int role) const
{
    // Indexes past the current rows or columns return nothing, for example an index held across a
    // reset.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return testo(index.row(), index.column());
    case Qt::ForegroundRole:
        if (fuoriDominio(index.row(), index.column()))
            return QColor(Qt::red);
        return {};
    case Qt::ToolTipRole:
        if (const Dominio *d = dominio(index.column()); d && fuoriDominio(index.row(), index.column()))
            return QStringLiteral("Valore fuori dai limiti: ") + TestoLimiti(*d)
                + QStringLiteral(". Correggerlo dalla scheda \"Modifica\".");
        return {};
    case Qt::TextAlignmentRole: {
        const auto a = m_allineamenti.constFind(index.column());
        // The stored alignment is joined with vertical centring, so AlignRight becomes AlignRight
        // | AlignVCenter. A column with no entry keeps the view's default.
        return a != m_allineamenti.constEnd() ? QVariant(int(*a | Qt::AlignVCenter)) : QVariant();
    }
    default: return {};
    }
}

QVariant ModelloRecordset::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_rs && section >= 0 && section < columnCount())
        return m_rs->fieldName(section);
    // Vertical headers and other roles are left to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModelloRecordset::flags(const QModelIndex &index) const
{
    // The rows are edited through the cards, never in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
