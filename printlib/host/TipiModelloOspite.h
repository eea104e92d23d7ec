#pragma once
// The demonstration data set of the host, registered as a program using the library does:
// a customer, a document with its rows and VAT rates, barcodes, the print date and a
// product picture that the host draws itself. With it the designer offers every model
// object it can place, each with the fields of the data set.

#include <QImage>
#include <QStringList>

class clsModStampa;

// The model-object types, in the order the designer lists them.
QStringList TipiModelloOspite();

// Registers the types with their fields on `cls`, whose document must be in hand (record
// mode, or a file just read).
void RegistraTipiModelloOspite(clsModStampa &cls);

// The picture of product `n` of the data set; a null image for a product it does not hold.
QImage ImmagineProdottoOspite(int n);

// The value of field `campo` of data object `tipo` ("Campo Cliente", "Campo Documento") in the
// data set; a null string for a field it does not hold.
QString ValoreOspite(const QString &tipo, const QString &campo);

// Makes the customer and document fields of a print document (not of a template, which
// shows where each field goes) draw their values from the data set, in the field's own
// style; a field without a value keeps the library's placeholder. Once per program.
void RegistraValoriOspite();

// Makes "Immagine Prodotto" draw the host's picture of its product number inside the
// object's box; a number outside the data set keeps the library's placeholder. Once per
// program.
void RegistraImmaginiProdotto();
