#pragma once
// The report window: the chapter panel over the report box, composing the chosen
// chapters, saving the report as a document and opening it.

#include <QByteArray>
#include <QWidget>
#include <array>

#include "finestre/FinestraUnica.h"
#include "report/ComponiRelazione.h"

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class RichTextBox;
class RichTextView;

// One at a time: frmRel::mostra(), carica(), istanza(), isLoaded(), scarica() come from
// FinestraUnica.
class frmRel : public QWidget, public FinestraUnica<frmRel>
{
    Q_OBJECT
public:
    // Caption, instruction text in the box, the chapters offered by the data present (a
    // chapter not offered is unticked), the panel shown and the button strip hidden.
    void SelezionaParagrafi();
    // "Compila": hides the panel, records the ticked chapters in the project record and
    // composes them into the box, the progress bar shown meanwhile.
    void CompilaRelaz();
    // A report belongs to the data it was composed from. When the project's data or the
    // report header are no longer those the box's report (or the chapters offered) came
    // from, the composed text is dropped and the chapters the data now allow are offered
    // (SelezionaParagrafi); otherwise nothing. The window runs it by itself whenever the
    // program has handled what happened and waits for the user, so no entry that changes
    // the project has to remember it.
    void ControllaDati();
    // True while the box holds a report: what the last composition wrote, unchanged since
    // and not empty. Read from the box each time, so whatever replaced the report (the
    // chapter panel's instruction, a new composition of no chapter) makes it false.
    bool RelazioneComposta() const;
    // True while the box holds a report composed from the project's data as they are now.
    bool RelazioneAttuale() const;

    // Outer position and size under "frmRel" (twips).
    void Salva_Parametri_Registro_frmRel();
    void Leggi_Parametri_Registro_frmRel();

    // "Salva su File": the composed report, when it was composed from the data as they are
    // now; a report of data changed since is never written: it is dropped, the chapters are
    // offered again and the user is told why nothing was saved. With no report in the box
    // (never composed, dropped, or composed of no chapter) nothing is written and the user
    // is told to compose it first.
    void Command1_Click();
    void Command3_Click(); // "Paragrafi"
    void Command5_Click(); // "Annulla": hides the panel

    QCheckBox *Check1(int i) const { return m_check1.at(size_t(i)); } // 1..6
    QFrame *Picture1() const { return m_picture1; }
    QFrame *Frame1() const { return m_frame1; }
    QProgressBar *ProgressBar1() const { return m_progress; }
    RichTextView *RichTextBox1() const { return m_view; }
    RichTextBox *box() const { return m_box; }
    // What the last composition reported (chapters that stopped, Rmax refused).
    const EsitoRelazione &ultimoEsito() const { return m_esito; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraUnica<frmRel>;
    explicit frmRel(QWidget *parent = nullptr);
    // Default size, then the stored placement.
    void Form_Load();
    void Form_Resize();
    // "+": ticks every enabled chapter; "-": unticks all six.
    void selezionaTutti(bool spunta);

    RichTextBox *m_box;
    RichTextView *m_view;
    QFrame *m_frame1;
    QPushButton *m_command1, *m_command2, *m_command3;
    QProgressBar *m_progress;
    QFrame *m_picture1;
    QLabel *m_label1, *m_label2, *m_label3;
    std::array<QCheckBox *, 7> m_check1{};
    // The tick each chapter had when it stopped being offered (its data gone): it comes back
    // with the chapter. Ticked at load, as the boxes are.
    std::array<bool, 7> m_spuntaLasciata{true, true, true, true, true, true, true};
    EsitoRelazione m_esito;
    // The data the box's report or the chapters offered came from (ImprontaRelazione).
    QByteArray m_impronta;
    // The box's content as the last composition left it (RTF); empty before any.
    QByteArray m_composta;
    bool m_occupata = false; // composing or saving: the data are those being worked on
};

// What "Salva su File" says when the data changed after the report was composed.
extern const char *const MessaggioRelazioneSuperata;
// What "Salva su File" says when the box holds no composed report.
extern const char *const MessaggioRelazioneDaComporre;
