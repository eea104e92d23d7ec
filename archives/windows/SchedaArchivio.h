#pragma once
// What the material card and the profile card are alike: the number box, the confirm and
// close buttons, the row the card shows and keeps to check before it writes, the writes
// of its mode and the question when it closes. Each card builds its own boxes and says
// how they fill and write its row.

#include <QStringList>
#include <QVector>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "SchedeComuni.h"
#include "archives/Recordset.h"
#include "core/DominiValori.h"
#include "platform/Prompts.h"

class QLineEdit;
class QPushButton;

class SchedaArchivio : public QWidget
{
    Q_OBJECT
public:
    QLineEdit *Text2 = nullptr;      // Numero, made by the card
    QPushButton *Command1 = nullptr; // confirm
    QPushButton *Command2 = nullptr; // close

    // The card's changed flag as the opening routines and the writes set it.
    qint16 modif = 0;

    // The boxes as they stand are what the card shows unchanged: closing asks only about
    // what is typed from now on.
    void ricordaMostrato();

    // The confirm button: runs the mode's operation and closes the card when it succeeds.
    void Command1_Click();
    // The close button, as the close box: a box changed and not written is asked about.
    void Command2_Click();

    // The boxes the user types a number into, the card's number first, each with the
    // name its refusals give it.
    std::vector<std::pair<QLineEdit *, QString>> CaselleNumeriche() const;

protected:
    // `nome`: the card's record as the messages name it ("Materiale", "Profilo");
    // `titolo`: the title of the card's messages.
    SchedaArchivio(const ArchivioScheda &archivio, const QString &nome, const QString &titolo, QWidget *parent);

    // The card's record set (rs_OneAcc, rs_OneProf).
    virtual RecordsetRef &rsScheda() = 0;
    // The mode's operation (validation, then the write); true when it succeeded.
    virtual bool eseguiModo() = 0;
    // Fills the boxes again from the current row of the card's record set.
    virtual void riempiDiNuovo() = 0;
    // Writes the boxes into the current row; a field the archive refuses is `errore`.
    virtual bool compila(ErroreDb *errore) = 0;
    // The card closed after writing the archive: its list reads it again.
    virtual void chiusaDopoScrittura() = 0;
    // Whether the close may go on: asks about boxes changed and not written.
    virtual bool chiusuraConsentita();
    // The close goes on.
    virtual void chiusa() {}
    void closeEvent(QCloseEvent *event) override;

    // Makes the confirm ("Registra") and close ("Esci") buttons, where the card's layout
    // wants them in the order of its controls.
    void creaPulsanti();
    // Remembers the current row of `rs` as the card's own, as the boxes show it.
    void ricordaRiga(const Recordset &rs);
    // Beeps and shows a validation fault; false.
    bool rifiuta(const QString &testo);
    // A quantity box: its field's domain and the name its refusals give it.
    struct CasellaDominio
    {
        QLineEdit *casella;
        const Dominio *dominio;
        QString nome;
    };
    // The card's quantity boxes, in the order they are checked.
    virtual QList<CasellaDominio> quantita() const = 0;
    // Refuses the first box whose number lies outside its field's domain, selecting it.
    bool domini(const QList<CasellaDominio> &caselle);

    // The new card's write; "Impossibile Registrare <nome>." and why when it fails.
    bool inserisci();
    // The modify write on the card's row.
    bool modifica();
    // Deletes the card's row; `primaRiga` opens the message when it fails.
    bool elimina(const QString &primaRiga);

    const ArchivioScheda &m_archivio;
    const QString m_nome;
    const QString m_titolo;

    // The card's row as it was shown: its mark in the record set, its key in the table
    // (-1 for a new card), its number and its fields, compared with the file before the
    // card writes.
    qint64 m_segnoRiga = -1;
    qint64 m_chiaveRiga = -1;

private:
    // The mode's operation without closing; true when it succeeded.
    bool conferma();
    // Fills the boxes again from the card's row as the archive holds it now.
    void ricarica();
    void avviso(const QString &testo, Icona icona);

    QString m_numeroRiga;
    QVector<QVariant> m_letti;
    QStringList m_mostrato; // the boxes as the card showed them
    bool m_scritta = false; // the archive was written (insert, change or delete)
};
