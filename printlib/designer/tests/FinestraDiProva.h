#pragma once
// A preview window that is not there: the dialogs' tests put it in the class so that an OK
// can ask for the page on show (always page 1) and its redraws can be counted.

#include "FinestraAnteprima.h"

class FinestraDiProva : public FinestraAnteprima
{
public:
    QPaintDevice *PicPrinter() override { return nullptr; }
    void Init(clsModStampa &) override {}
    void ShowFirstPage() override {}
    void ImpostaForm() override {}
    void MostraModale() override {}
    qint32 nPagCorr() const override { return 1; }
    void VisualizzaPagina() override { ++ridisegni; }
    int ridisegni = 0;
};
