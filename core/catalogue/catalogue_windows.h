#pragma once

#include <QString>

// The windows that show the fields of the image, in the order of the main window's menus, and the
// two names for areas that no window shows.
enum class CatalogueWindowId {
    Systemdaten,
    CenterEingang,
    AbPort,
    Passwoerter,
    Eingangszuordnung,
    Prioritaeten,
    Amp,
    Power,
    Ksxfw,
    Ksx,
    Gruppen,
    Schaltzeiten,
    Messwerte,
    Makros,
    Anlagendaten,
    BezEingang,
    BezBereich,
    BezMp3,
    BezUserfunktionen,
    NurGelesen,  // received and saved, never written back, shown by no window
    NichtBelegt, // written or kept, but shown by no window
};

struct CatalogueWindow {
    CatalogueWindowId id;
    QString objectName; // the editor window's; empty for the areas no window shows
    QString caption;    // its title bar: "AMP Unit", "Makros"; "nur gelesen", "nicht belegt"
};

const CatalogueWindow& catalogueWindow(CatalogueWindowId id);
