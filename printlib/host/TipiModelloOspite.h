#pragma once
// The data-object types the host registers, as a program using the library does, so that
// the designer offers its model objects: a barcode bound to a field and the print date.

class clsModStampa;

// Registers the host's types on `cls`, whose document must be in hand (record mode, or a
// file just read).
void RegistraTipiModelloOspite(clsModStampa &cls);
