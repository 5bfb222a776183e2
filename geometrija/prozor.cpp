#include "crtanje.h"
#include "jezik.h"
#include "pregled.h"
#include "zadat_pogled.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double VIDNO_POLJE = 60;
constexpr double BLIZU = 1;
constexpr double DALEKO = 1000;

Ravni ravni = Ravni::STALNE;

double blizu() { return ravni == Ravni::STALNE ? BLIZU : std::min(BLIZU, udaljenost / 10.0); }
double daleko() { return ravni == Ravni::STALNE ? DALEKO : std::max(DALEKO, 10.0 * udaljenost); }

// A view handed over, until the first reshape has taken its projection.
ZadatPogled zadat;
bool imaZadat = false, zadatCeka = false;

// The given projection at the size it was for; at another, the navigation in it (what the
// perspective of its size leaves) on this size's perspective.
void primeniZadat(int sirina, int visina) {
    if (sirina == zadat.sirina && visina == zadat.visina) {
        glLoadMatrixf(zadat.projekcija);
        return;
    }
    double stara[16], inv[16], p[16], navigacija[16];
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(VIDNO_POLJE,
                   static_cast<float>(static_cast<double>(zadat.sirina) / zadat.visina), blizu(),
                   daleko());
    glGetDoublev(GL_PROJECTION_MATRIX, stara);
    glPopMatrix();
    if (!inverznaMatrica(stara, inv)) return;
    for (int k = 0; k < 16; ++k) p[k] = zadat.projekcija[k];
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) {
            double z = 0;
            for (int j = 0; j < 4; ++j) z += inv[j * 4 + r] * p[k * 4 + j];
            navigacija[k * 4 + r] = z;
        }
    glMultMatrixd(navigacija);
}

}  // namespace

namespace {

std::string imePrograma = "program";

}  // namespace

std::string imeProgramaPrikaza() { return imePrograma; }

void otvoriProzor(int argc, char** argv) {
    if (argc > 0 && argv[0] != nullptr) {
        imePrograma = argv[0];
        imePrograma = imePrograma.substr(imePrograma.rfind('/') + 1);
    }
    // GLUT's -geometry (checked by the frame): the window takes the size and the place it gives,
    // and keeps the usual ones for what it leaves out.
    const char* geometrija = "";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-geometry") == 0) geometrija = argv[i + 1];
    int brojArgumenata = argc;  // GLUT may take its own options; the caller's count stays
    glutInit(&brojArgumenata, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH | GLUT_RGB);
    // After glutInit: freeglut's reading of a -geometry without a size leaves one unset.
    if (std::strpbrk(geometrija, "xX") == nullptr)
        glutInitWindowSize(SIRINA_PROZORA, VISINA_PROZORA);
    if (std::strpbrk(geometrija, "+-") == nullptr) glutInitWindowPosition(100, 50);
    glutCreateWindow(prevedi("Geometrija - prikaz zadatka"));
}

void zadajPogled(const ZadatPogled& p) {
    zadat = p;
    imaZadat = true;
}

void zaboraviZadatPogled() { imaZadat = zadatCeka = false; }

void podesiPrikaz(Ravni r) {
    glClearColor(BOJA_POZADINE[0], BOJA_POZADINE[1], BOJA_POZADINE[2], 0);
    postaviKameru();
    if (r == Ravni::PO_KAMERI) uklopiKameru(double(SIRINA_PROZORA) / VISINA_PROZORA);
    if (imaZadat) {
        centarX = zadat.kamera[0];
        centarY = zadat.kamera[1];
        udaljenost = zadat.kamera[2];
        zadatCeka = true;
    }
    ravni = r;

    // Lasts only until the first reshape, which GLUT delivers before the first frame.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(VIDNO_POLJE, 1, blizu(), daleko());
    gluLookAt(centarX, centarY, udaljenost, centarX, centarY, 0, 0, 1, 0);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-centarX, -centarY, -udaljenost);

    glutDisplayFunc(prikaz);
    glutIdleFunc(prikaz);
    glutMouseFunc(klikMisa);
    glutMotionFunc(pomeranjeMisa);
    glutReshapeFunc(promenaVelicine);
    // Beside the mouse, after it.
    glutKeyboardFunc(tasterPregleda);
    glutSpecialFunc(specijalniTasterPregleda);
}

bool pogledJePocetni() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0) return false;
    // The camera a start fits at this size, beside the one in use.
    const float kamera[3] = {centarX, centarY, udaljenost};
    postaviKameru();
    if (ravni == Ravni::PO_KAMERI) uklopiKameru(static_cast<double>(viewport[2]) / viewport[3]);
    const bool istaKamera = centarX == kamera[0] && centarY == kamera[1] && udaljenost == kamera[2];
    centarX = kamera[0];
    centarY = kamera[1];
    udaljenost = kamera[2];
    if (!istaKamera) return false;
    // The projection a reshape builds, with nothing multiplied onto it since.
    GLint mod = GL_PROJECTION;
    glGetIntegerv(GL_MATRIX_MODE, &mod);
    glMatrixMode(GL_PROJECTION);
    GLfloat sada[16], pocetna[16];
    glGetFloatv(GL_PROJECTION_MATRIX, sada);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(VIDNO_POLJE, static_cast<float>(static_cast<double>(viewport[2]) / viewport[3]),
                   blizu(), daleko());
    glGetFloatv(GL_PROJECTION_MATRIX, pocetna);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mod));
    return std::equal(sada, sada + 16, pocetna);
}

void promenaVelicine(int sirina, int visina) {
    if (visina == 0) visina = 1;
    glMatrixMode(GL_PROJECTION);  // and it stays current: navigation acts on the projection
    glLoadIdentity();
    glViewport(0, 0, sirina, visina);
    const float odnos = static_cast<float>(static_cast<double>(sirina) / visina);
    if (ravni == Ravni::PO_KAMERI && !imaZadat) {
        // The whole start figure at this size: the camera, and the modelview that carries it.
        postaviKameru();
        uklopiKameru(static_cast<double>(sirina) / visina);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(-centarX, -centarY, -udaljenost);
        glMatrixMode(GL_PROJECTION);
    }
    gluPerspective(VIDNO_POLJE, odnos, blizu(), daleko());
    if (zadatCeka) {
        zadatCeka = false;
        primeniZadat(sirina, visina);
    }
}
