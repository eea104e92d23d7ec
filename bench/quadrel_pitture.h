#pragma once
// Pictures painted again and again from one decoding: what painting a kept picture over the
// preview costs a device pixel, and a page whose one photograph a label array copies far beyond
// what a page may draw.

class QTemporaryDir;

// Prints, one line each as "name<TAB>value":
//   immagine_ns_per_pixel_dipinto_anteprima_100   ns for each device pixel a painting covers
//   lavoro_ns_per_unita_immagini_dipinte_anteprima_100   ns for each unit the page's budget charges
//   foto_pagina_array_200x200_anteprima_100       median ms of the page drawn on the preview at 100 %
//   foto_pagina_array_200x200_anteprima_intera    the same at the whole page (50 %)
// False when a figure could not be taken.
bool TempiImmaginiDipinte(const QTemporaryDir &temp);
