// The real programs, end to end on the X server: what they print, the window they open, what
// the start view shows, and how they end.

#include "opisi_programa.h"
#include "otvoren_program.h"
#include "po_datoteka.h"
#include "pogled.h"
#include "svg_citanje.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A scene point, the colour expected there and how far from it to look (0: that very pixel).
struct Proba {
    // Scene units, not pixels. The test turns them into a pixel with pikselScene and the view of
    // the case, so the same point lands elsewhere on the screen in a case with another view.
    double x, y;
    // For a point that two figures share, this is the colour of the one drawn last: (0, 5) in
    // prava_dodiruje_krug expects blue, because the line there is drawn over the circles.
    Rgb boja;
    // In pixels, handed to imaBlizu. Curves get 1 or 2, since their computed points are rounded to
    // whole pixels; the middles of drawn points get 0.
    int poluprecnik;
};

// One row of the table below: a program, what it must print and what its first picture must show.
// The rows are plain aggregates, so the order of the fields is the order of the initialisers.
struct SlucajPrograma {
    // Serves as the program to start through putanja, the key for opisPrograma, the name of the
    // saved picture and the name of the gtest case. It therefore has to be unique in the table and
    // made of letters, digits and underscores.
    const char* ime;
    // The whole standard output, compared exactly once the program has ended. The space before the
    // newline in some of the texts counts too.
    const char* tekst;
    // The start view the program is expected to choose: the x and y of its centre, then the extent
    // it is viewed from. For a box (-5, -5)..(6, 5) that is 0.5, 0 and the width 11. It is not
    // read from the program; a different view there shows up as probes that miss.
    Pogled pogled;
    // Checked one by one against a single screenshot. A probe can only demand that a colour is
    // present; colours that must be absent are checked by program name in the test body.
    std::vector<Proba> probe;
};

// Points of the blue circle of inversion, radius 5 about the origin (from 45 degrees where the
// handle R covers (5, 0)).
std::vector<Proba> krugInverzije(int od = 0) {
    // With od = 0 the loop gives eight points, at 0, 45, ... 315 degrees; with od = 45 it gives
    // seven, leaving out (5, 0).
    std::vector<Proba> p;
    for (int ugao = od; ugao < 360; ugao += 45) {
        const double u = ugao * M_PI / 180;
        // At 45 degrees this is about (3.54, 3.54), which falls between pixels, hence the 2 pixels
        // of room.
        p.push_back({5 * std::cos(u), 5 * std::sin(u), PLAVA, 2});
    }
    return p;
}

// Takes the first list by value, so it can be extended and returned without touching the caller's,
// and keeps the order: the circle's probes first, then the case's own.
std::vector<Proba> spoji(std::vector<Proba> a, const std::vector<Proba>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Shared by the start view case, the run without a display and the English run. In the last it is
// also the key looked up in the catalogue, so it must match the program's text to the last space.
const char* const TEKST_TACKE_U_KRUGU =
    "Inverzija tacke A(3,3) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n";

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SlucajPrograma. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const SlucajPrograma& s, std::ostream* o) { *o << s.ime; }

// Holds no state of its own. What the cases share is the one screen, which is why each begins by
// making sure that no window is left from the one before.
class Programi : public ::testing::TestWithParam<SlucajPrograma> {};

// The steps depend on their order: find the window, wait for its first frame, take one picture and
// check it, make sure the program still runs, close the window, and only then read the exit status
// and the complete output.
TEST_P(Programi, IspisProzorPocetniPogledIZatvaranje) {
    const SlucajPrograma& s = GetParam();
    Ekran& ekran = Ekran::jedini();
    ASSERT_TRUE(ekran.postoji());
    // A leftover window bears the same title and could cover the one under test, which would spoil
    // the picture.
    ASSERT_TRUE(ekran.bezProzora(NASLOV)) << "an earlier program's window is still open";

    Program program(putanja(s.ime));
    // Looks for both the process and the title. An id of 0 means that no window was found, and
    // then the program's own error text is the best clue.
    const Prozor prozor = ekran.nadji(program.pid(), NASLOV);
    ASSERT_NE(0u, prozor.id) << "no window; stderr: " << program.greske();
    EXPECT_EQ(NASLOV, prozor.naslov);
    EXPECT_EQ(100, prozor.x);
    EXPECT_EQ(50, prozor.y);
    // The probes rest on this size: pikselScene is given a view and a point but no window size,
    // and the corner pixels below are counted from 1024 x 700 as well.
    EXPECT_EQ(1024, prozor.sirina);
    EXPECT_EQ(700, prozor.visina);
    // A window can be on the screen before anything is drawn in it. Waiting for the background
    // colour near a corner keeps the picture from being taken too early.
    ASSERT_TRUE(ekran.sacekajBoju(prozor, 2, 2, POZADINA)) << "no first frame";

    // Taken once, so that all checks below speak of the same frame.
    const Slika slika = ekran.slikaj(prozor);
    // Two pixels in from each corner: 1023 - 2 = 1021 across and 699 - 2 = 697 down. They show
    // that the frame fills the window right to its far edges.
    for (const Piksel ugao : {Piksel{2, 2}, Piksel{1021, 2}, Piksel{2, 697}, Piksel{1021, 697}}) {
        EXPECT_TRUE(slika.u(ugao.x, ugao.y) == POZADINA) << ugao.x << "," << ugao.y;
    }
    // EXPECT rather than ASSERT, so one run reports every probe that misses, each with the colour
    // found in its place.
    for (const Proba& p : s.probe) {
        const Piksel px = pikselScene(s.pogled, p.x, p.y);
        EXPECT_TRUE(slika.imaBlizu(px.x, px.y, p.boja, p.poluprecnik))
            << "scene (" << p.x << ", " << p.y << ") at pixel " << px.x << "," << px.y << " has "
            << int(slika.u(px.x, px.y).r) << " " << int(slika.u(px.x, px.y).g) << " "
            << int(slika.u(px.x, px.y).b);
    }
    // The scene point (1.5, 1.5) lies on the line about 2.1 from O, far enough inside the blue
    // circle of radius 5 that any blue within 3 pixels could only come from the line itself.
    if (std::string(s.ime) == "prava_kroz_centar") {  // the red copy covers the blue one
        const Piksel p = pikselScene(s.pogled, 1.5, 1.5);
        EXPECT_FALSE(slika.imaBlizu(p.x, p.y, PLAVA, 3)) << "the blue line shows through";
    }
    // These are the rightmost and the topmost point of K, about 11.2 from O. The circle of
    // inversion, blue as well, is nowhere near them, so blue found here would be K's.
    if (std::string(s.ime) == "krug_ortogonalan") {  // no blue of K shows beside the red
        for (const auto& [x, y] : {std::pair{10.0, 5.0}, std::pair{5.0, 10.0}}) {
            const Piksel p = pikselScene(s.pogled, x, y);
            EXPECT_FALSE(slika.imaBlizu(p.x, p.y, PLAVA, 3)) << "blue shows at " << x << "," << y;
        }
    }
    // Black is looked for and not blue, because (0, 5) lies on the blue circle of inversion and
    // blue is to be expected around it.
    if (std::string(s.ime) == "tacka_na_kruznici") {
        const Piksel a = pikselScene(s.pogled, 0, 5);
        EXPECT_FALSE(slika.imaBlizu(a.x, a.y, CRNA, 3)) << "the black point shows through";
    }
    // The picture is kept only when something above failed. The local name putanja hides the
    // function of that name until the end of this block.
    if (HasFailure()) {
        const std::string putanja = ::testing::TempDir() + s.ime + ".ppm";
        slika.sacuvajPpm(putanja);
        ADD_FAILURE() << "the picture is in " << putanja;
    }

    // A case program goes on redrawing, as the design has it (its processor time keeps growing);
    // one with handles draws at a change only. Neither ends on its own.
    if (opisPrograma(s.ime).grupa == "slucaj") {
        // Has to come before the window is closed, as it measures a process that is still running.
        // Programs of other groups are not measured here.
        EXPECT_TRUE(radiNaProcesoru(program.pid(), 0.2)) << program.greske();
    }
    // Checked before closing: afterwards a status of 0 would not tell a program that was closed
    // from one that had ended by itself.
    EXPECT_TRUE(program.radi()) << "it ended on its own: " << program.greske();
    ekran.zatvori(prozor);
    EXPECT_EQ(0, program.cekajKraj(60));
    // Read after the end of the process, so nothing it still had to write can be missing.
    EXPECT_EQ(s.tekst, program.izlaz());
    EXPECT_EQ("", program.greske());
}

// The expected points come from inversion with R = 5. A point goes to 25 / (x^2 + y^2) times
// itself: A(3, 3) to 25 * 3 / 18 = 4.1667 in both coordinates. A circle with centre c and radius r
// goes to one whose centre and radius are c and r times 25 / (|c|^2 - r^2), without the sign for
// the radius: for (8, 8) and 3 the divisor is 128 - 9 = 119, giving 200 / 119 = 1.6807 and 75 /
// 119 = 0.6303. The image of the centre, C' = 25 * 8 / 128 = 1.5625, is not the centre of the
// image.
INSTANTIATE_TEST_SUITE_P(
    Svi, Programi,
    ::testing::Values(
        SlucajPrograma{
            "prava_van_kruga",
            "Inverzija prave koja ne prolazi kroz krug\n",
            {0, 0, 10},
            spoji(krugInverzije(), {{0, 5.5, PLAVA, 1},
                                    {-3, 5.25, PLAVA, 1},
                                    {3, 5.75, PLAVA, 1},
                                    // the image circle, centre (-0.189, 2.273), radius 2.281
                                    {-0.189 + 2.281, 2.273, CRVENA, 2},
                                    {-0.189 - 2.281, 2.273, CRVENA, 2},
                                    {-0.189, 2.273 + 2.281, CRVENA, 2},
                                    {0, 0, CRNA, 0},
                                    {-0.189, 2.273, POZADINA, 2}})},
        SlucajPrograma{"prava_kroz_centar",
                       "Inverzija prave koja prolazi kroz centar kruga u odnosu na koji "
                       "invertujemo (Ista ta prava,bez tacke u centru kruga) \n",
                       {0, 0, 10},
                       spoji(krugInverzije(), {{2, 2, CRVENA, 1},
                                               {-2, -2, CRVENA, 1},
                                               {5, 5, CRVENA, 1},
                                               {0, 0, CRNA, 0},
                                               {2, -2, POZADINA, 2}})},
        SlucajPrograma{
            "prava_kroz_krug",
            "Inverzija prave koja prolazi kroz krug ali ne i kroz centar kruga \n",
            {-0.259672642f, 0.884672403f, 10.5193453f},
            spoji(krugInverzije(), {{0, 4, PLAVA, 1},
                                    {-3, 2.2, PLAVA, 1},
                                    // the image circle, centre (-1.875, 3.125), radius 3.644
                                    {-1.875, 3.125 + 3.644, CRVENA, 2},
                                    {-1.875 - 3.644, 3.125, CRVENA, 2},
                                    {-3.75, 6.25, CRVENA, 2},
                                    {0, 0, CRNA, 0}})},
        SlucajPrograma{"krug_van_kruga",
                       "Inverzija kruga koji nema dodira sa krugom u odnosu na koji ga "
                       "invertujemo(takodje krug koji je celokupan u krugu u odnosu na koji "
                       "invertujemo) \n",
                       {3, 3, 16},
                       spoji(krugInverzije(), {{11, 8, PLAVA, 2},
                                               {8, 11, PLAVA, 2},
                                               {5, 8, PLAVA, 2},
                                               {1.6806723 + 0.6302521, 1.6806723, CRVENA, 2},
                                               {1.6806723, 1.6806723 - 0.6302521, CRVENA, 2},
                                               {1.6806723, 1.6806723, POZADINA, 2},
                                               {0, 0, CRNA, 0}})},
        SlucajPrograma{"tacka_u_centru",
                       "Inverzija tacke A(0,0) u odnosu na krug sa centrom u O(0,0) i "
                       "poluprecnikom 5(nemoguce je posto se tacka nalazi u centru kruga) \n",
                       {0, 0, 10},
                       spoji(krugInverzije(), {{0, 0, CRNA, 0}})},
        SlucajPrograma{"tacka_na_kruznici",
                       "Inverzija tacke A(0,5) u odnosu na krug sa centrom u O(0,0) i "
                       "poluprecnikom 5(posto je na kruznici,to ce biti ta ista tacka) \n",
                       {0, 0, 10},
                       // The red image covers the black point: no black shows near it.
                       spoji(krugInverzije(), {{0, 5, CRVENA, 0}, {0, 0, POZADINA, 1}})},
        SlucajPrograma{
            "tacka_u_krugu",
            TEKST_TACKE_U_KRUGU,
            {0, 0, 10},
            spoji(krugInverzije(),
                  {{3, 3, CRNA, 0}, {4.1666665, 4.1666665, CRVENA, 0}, {0, 0, POZADINA, 1}})},
        SlucajPrograma{"tacka_van_kruga",
                       "Inverzija tacke A(6,2) u odnosu na krug sa centrom u O(0,0) i "
                       "poluprecnikom 5 \n",
                       // Box (-5, -5)..(6, 5), viewed from its width, 11: A, A' and the whole
                       // circle are in the start view.
                       {0.5f, 0, 11},
                       spoji(krugInverzije(),
                             {{6, 2, CRNA, 0}, {3.75, 1.25, CRVENA, 0}, {0, 0, POZADINA, 1}})},
        SlucajPrograma{"prava_dodiruje_krug",
                       "Inverzija prave koja dodiruje krug u odnosu na koji invertujemo \n",
                       {0, 0, 10},
                       // The image circle, centre (0, 2.5), radius 2.5; the blue line, drawn
                       // after the circles, covers the point of contact.
                       spoji(krugInverzije(), {{-3, 5, PLAVA, 1},
                                               {3, 5, PLAVA, 1},
                                               {0, 5, PLAVA, 1},
                                               {2.5, 2.5, CRVENA, 2},
                                               {-2.5, 2.5, CRVENA, 2},
                                               {0, 0, CRNA, 0},
                                               {0, 2.5, POZADINA, 2}})},
        SlucajPrograma{"krug_kroz_centar",
                       "Inverzija kruga koji prolazi kroz centar kruga u odnosu na koji "
                       "invertujemo \n",
                       {0, 0.5f, 10},  // box (-5, -5)..(5, 6)
                       // K, centre (0, 3), radius 3, and the red line y = 25/6 across it.
                       spoji(krugInverzije(), {{3, 3, PLAVA, 2},
                                               {-3, 3, PLAVA, 2},
                                               {0, 6, PLAVA, 2},
                                               {-7, 4.1666665, CRVENA, 1},
                                               {-4, 4.1666665, CRVENA, 1},
                                               {0, 4.1666665, CRVENA, 1},
                                               {7, 4.1666665, CRVENA, 1},
                                               {0, 0, CRNA, 0}})},
        SlucajPrograma{"krug_sece_krug",
                       "Inverzija kruga koji sece krug u odnosu na koji invertujemo \n",
                       {2, 0, 14},  // box (-5, -5)..(9, 5)
                       // K, centre (6, 0), radius 3; the red image, centre (150/27, 0), radius
                       // 75/27, drawn last, through the crossing points (13/3, +-sqrt(56)/3).
                       spoji(krugInverzije(), {{9, 0, PLAVA, 2},
                                               {6, 3, PLAVA, 2},
                                               {6, -3, PLAVA, 2},
                                               {225.0 / 27, 0, CRVENA, 2},
                                               {150.0 / 27, 75.0 / 27, CRVENA, 2},
                                               {13.0 / 3, 2.4944383, CRVENA, 1},
                                               {13.0 / 3, -2.4944383, CRVENA, 1},
                                               {0, 0, CRNA, 0}})},
        SlucajPrograma{"krug_ortogonalan",
                       "Inverzija kruga koji je ortogonalan na krug u odnosu na koji "
                       "invertujemo(to je taj isti krug) \n",
                       {2.5f, 2.5f, 15},  // box (-5, -5)..(10, 10)
                       // K, centre (5, 5), radius 5, is its own image: red over the blue.
                       spoji(krugInverzije(), {{10, 5, CRVENA, 2},
                                               {5, 10, CRVENA, 2},
                                               {5 + 5 * M_SQRT1_2, 5 + 5 * M_SQRT1_2, CRVENA, 2},
                                               {0, 0, CRNA, 0}})},
        // The explorers' start views: the matching case's figure in the explorers' colours, and
        // the handles over everything, the circle's own O at the centre and R on it at (5, 0).
        SlucajPrograma{"istrazi_tacku",
                       "Istrazivanje inverzije tacke u odnosu na krug sa centrom u O(0,0) i "
                       "poluprecnikom 5: prevucite tacku A levim dugmetom i posmatrajte njenu "
                       "sliku A' \n",
                       {0, 0, 10},
                       spoji(krugInverzije(45), {{3, 3, RUCKA, 0},
                                                 {4.1666665, 4.1666665, CRVENA, 0},
                                                 {0, 0, RUCKA, 0},
                                                 {5, 0, RUCKA, 0}})},
        SlucajPrograma{"istrazi_pravu",
                       "Istrazivanje inverzije prave: prevucite levim dugmetom tacke P i Q kroz "
                       "koje prava prolazi i posmatrajte njenu sliku \n",
                       {-0.5f, 0.25f, 11},  // the handles grow the box to (-6, -5)..(5, 5.5)
                       spoji(krugInverzije(45), {{-3, 5.25, LJUBICASTA, 1},
                                                 {3, 5.75, LJUBICASTA, 1},
                                                 {-0.189 + 2.281, 2.273, CRVENA, 2},
                                                 {-0.189 - 2.281, 2.273, CRVENA, 2},
                                                 {0, 5.5, RUCKA, 0},
                                                 {-6, 5, RUCKA, 0},
                                                 {0, 0, RUCKA, 0},
                                                 {5, 0, RUCKA, 0}})},
        SlucajPrograma{"istrazi_krug",
                       "Istrazivanje inverzije kruga: prevucite levim dugmetom centar C ili "
                       "tacku T na krugu i posmatrajte njegovu sliku \n",
                       {3, 3, 16},
                       spoji(krugInverzije(45), {{8, 11, LJUBICASTA, 2},
                                                 {5, 8, LJUBICASTA, 2},
                                                 {1.6806723 + 0.6302521, 1.6806723, CRVENA, 2},
                                                 {1.5625, 1.5625, CRVENA, 0},  // C'
                                                 {8, 8, RUCKA, 0},
                                                 {11, 8, RUCKA, 0},
                                                 {0, 0, RUCKA, 0},
                                                 {5, 0, RUCKA, 0}})}),
    [](const ::testing::TestParamInfo<SlucajPrograma>& p) { return std::string(p.param.ime); });

// The statement is printed before the toolkit tries the display, so standard output is complete
// even though the program then fails.
TEST(Program, BezEkranaPorukaToolkitaINeNulaStatus) {
    Program program(putanja("tacka_u_krugu"), {}, true);
    const int status = program.cekajKraj(60);
    // The toolkit's own exit status when it cannot open a display. Arguments that the programs
    // refuse themselves end with 2, so the two kinds of failure can be told apart.
    EXPECT_EQ(1, status);
    EXPECT_NE(std::string::npos, program.greske().find("failed to open display"))
        << program.greske();
    EXPECT_EQ(TEKST_TACKE_U_KRUGU, program.izlaz());
}

// The key s in a case program: the picture as PROG.svg in the folder it was started in, the
// circle of inversion and the points where the window draws them; saved again, or where that
// name is taken by what is no file, as PROG-2.svg and on, never over what was there.
class SvgPrograma : public OtvorenProgram {};

// Runs in a fresh folder and saves three times, so that the names chosen depend on nothing but
// what this test puts there. The first file is read before the later saves and compared with
// itself after them.
TEST_F(SvgPrograma, TasterSUpisujeSlikuUFolderPokretanja) {
    // mkdtemp needs the six X at the end and overwrites them in place, which is why it is given
    // the string's own buffer.
    std::string folder = ::testing::TempDir() + "svg-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder.data()));
    // The path comes back in the program's output and is compared as text, so symbolic links and
    // doubled slashes have to be resolved first.
    folder = std::filesystem::canonical(folder).string();
    // An ASSERT inside otvori returns from otvori alone. This wrapper stops the test as well,
    // which would otherwise go on with no open program.
    ASSERT_NO_FATAL_FAILURE(otvori("tacka_u_krugu", {}, folder));
    const std::string svg = folder + "/tacka_u_krugu.svg";
    ASSERT_EQ(svg, sacuvajSvg()) << program->izlaz();
    std::stringstream sadrzaj;
    sadrzaj << std::ifstream(svg).rdbuf();
    // The height searched for follows from the width and the shape of the window: 180 * 700 / 1024
    // = 123.047, written as 123.05.
    const std::string s = sadrzaj.str();
    // For paper: white, within A4's printable area, the view's pixels inside.
    EXPECT_NE(std::string::npos,
              s.find(" width=\"180.00mm\" height=\"123.05mm\" viewBox=\"0 0 1024 700\""))
        << s;
    // Points are rectangles too, but theirs begin with x, so this search does not hit them.
    EXPECT_EQ(std::string::npos, s.find("<rect width=")) << "a background on the paper";
    // The circle of inversion dashed, as the explorers' windows draw it: every dash on it.
    const Pogled pogled{0, 0, 10};
    // The difference of the two x values is the radius in pixels, taken from the same conversion
    // that the window checks use.
    const Piksel o = pikselScene(pogled, 0, 0), pet = pikselScene(pogled, 5, 0);
    const std::vector<TackeSvg> crtice = deloviPutanja(s, "#0000ff");
    // A circle drawn in one stroke would not give this many pieces. The bound also keeps the loop
    // below from passing because there was nothing to look at.
    EXPECT_GT(crtice.size(), 20u) << s;
    // pikselScene gives the number of a pixel, while the file has continuous coordinates in which
    // that pixel's middle is 0.5 further on. The half is therefore taken off before the distance
    // from O is compared with the radius.
    for (const TackeSvg& c : crtice)
        for (const auto& [x, y] : c)
            EXPECT_NEAR(pet.x - o.x, std::hypot(x - o.x - 0.5, y - o.y - 0.5), 1) << x << ", " << y;
    // A, the black point, a square of 4 pixels about its own.
    const Piksel a = pikselScene(pogled, 3, 3);
    // The upper left corner of the square, not its middle.
    double ax, ay;
    // The fill stands at the end of the element. From there the search goes backwards to the
    // nearest opening of a rectangle, which is the start of the same one.
    const std::size_t t = s.find("fill=\"#000000\"/>");
    ASSERT_NE(std::string::npos, t) << s;
    ASSERT_EQ(2,
              std::sscanf(s.c_str() + s.rfind("<rect ", t), "<rect x=\"%lf\" y=\"%lf\"", &ax, &ay));
    // Half of the 4 pixel side added to the corner gives the middle, which is compared with the
    // middle of A's pixel.
    EXPECT_NEAR(a.x + 0.5, ax + 2, 1);
    EXPECT_NEAR(a.y + 0.5, ay + 2, 1);

    // Saved again: the next name, the first picture as it was; a FIFO where a name would go is
    // passed over and left as it is.
    const std::string drugi = folder + "/tacka_u_krugu-2.svg",
                      treci = folder + "/tacka_u_krugu-3.svg";
    // Opening a FIFO for writing waits until somebody reads from it. A program that tried to write
    // here would hang instead of moving on to the next name.
    ASSERT_EQ(0, mkfifo(drugi.c_str(), 0600));
    EXPECT_EQ(treci, sacuvajSvg()) << program->izlaz();
    std::stringstream prva;
    prva << std::ifstream(svg).rdbuf();
    // Compared as whole text, so even a rewrite that changed a single character of the first
    // picture would be noticed.
    EXPECT_EQ(s, prva.str());
    EXPECT_TRUE(std::filesystem::is_fifo(drugi));
    // By now the plain name, -2 (the FIFO) and -3 are taken, so the count goes on to -4.
    EXPECT_EQ(folder + "/tacka_u_krugu-4.svg", sacuvajSvg()) << program->izlaz();
    EXPECT_TRUE(program->greske().empty()) << program->greske();
    EXPECT_TRUE(program->radi());
    ekran->zatvori(prozor);
    EXPECT_EQ(0, program->cekajKraj(60));
    // Lets go of the finished program before the folder it was started in is removed.
    program.reset();
    std::filesystem::remove_all(folder);
}

// Under a file-size limit (ulimit -f 4) the picture cannot be written: one line says why, the
// folder is left as it was, and the window lives on.
TEST_F(SvgPrograma, OgranicenjeVelicineNeGasiProzor) {
    std::string folder = ::testing::TempDir() + "svg-ulimit-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder.data()));
    folder = std::filesystem::canonical(folder).string();
    // The shell sets the limit and then becomes the program through exec, so the limit is
    // inherited and the process id stays the one that was started. The path after the script
    // arrives as $0. In the 512-byte units of POSIX, 4 blocks are 2048 bytes.
    ASSERT_NO_FATAL_FAILURE(
        otvori("/bin/sh", {"-c", "ulimit -f 4; exec \"$0\"", putanja("istrazi_tacku")}, folder));
    ekran->taster("s");
    // Waits for a full line rather than for any text, so that half a message is never judged. It
    // gives up after 6000 * 0.01 = 60 seconds of sleeping.
    for (int i = 0; i < 6000 && program->greske().find('\n') == std::string::npos; ++i)
        spavaj(0.01);
    const std::string g = program->greske();
    EXPECT_EQ(1, std::count(g.begin(), g.end(), '\n')) << g;
    // The message must be the first thing on standard error and begin with the bare program name,
    // although the program was started by its full path through a shell.
    EXPECT_EQ(0u, g.find("istrazi_tacku: ne mogu da upisem " + folder +
                         "/istrazi_tacku.svg: "
                         "datoteka je veca nego sto je dozvoljeno\n"))
        << g;
    // The part written before the limit was reached must be gone too, and no temporary file may
    // remain.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(program->radi());
    ekran->zatvori(prozor);
    EXPECT_EQ(0, program->cekajKraj(60));
    program.reset();
    std::filesystem::remove_all(folder);
}

// JEZIK=en: the window's title, the statement, a refusal and the saved picture are the English
// of the catalogue, the picture says its language; a case program's statement too.
TEST_F(SvgPrograma, NaEngleskomNaslovIspisOdbijanjeISlika) {
    // The expected texts are read from the catalogue itself, so most wordings can be changed there
    // without touching this test.
    const std::vector<UnosPo> en = procitajPo(PO_DIR "/en.po");
    const std::string naslov = prevodIz(en, NASLOV);
    // If the lookup gave back the original, the checks below would pass without any translation
    // having taken place.
    ASSERT_NE(NASLOV, naslov);
    std::string folder = ::testing::TempDir() + "svg-en-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder.data()));
    folder = std::filesystem::canonical(folder).string();
    // The translated title is passed along because the window is looked for by its title.
    ASSERT_NO_FATAL_FAILURE(otvori("istrazi_tacku", {"JEZIK=en"}, folder, naslov));
    EXPECT_EQ(naslov, prozor.naslov);
    const std::string izjava = prevodIz(en, opisPrograma("istrazi_tacku").tekst);
    ASSERT_NE(opisPrograma("istrazi_tacku").tekst, izjava);
    // Only the beginning is compared, so an explorer may print more after its statement.
    EXPECT_EQ(0u, program->izlaz().find(izjava)) << program->izlaz();
    // The first 9 characters, "picture: ", are what stands before the path. sacuvajSvg is given
    // them below to recognise the line in the program's output.
    const std::string rec = prevodIz(en, "slika: %s\n").substr(0, 9);
    ASSERT_EQ("picture: ", rec);
    const std::string svg = folder + "/istrazi_tacku.svg";
    ASSERT_EQ(svg, sacuvajSvg(rec)) << program->izlaz();
    std::stringstream sadrzaj;
    sadrzaj << std::ifstream(svg).rdbuf();
    EXPECT_NE(std::string::npos, sadrzaj.str().find(" xml:lang=\"en\">")) << sadrzaj.str();
    // The text "> A'(" as XML has to write it, with the sign escaped.
    EXPECT_NE(std::string::npos, sadrzaj.str().find("&gt; A'(")) << sadrzaj.str();
    ekran->zatvori(prozor);
    EXPECT_EQ(0, program->cekajKraj(60));
    program.reset();
    std::filesystem::remove_all(folder);

    // A case program goes through the same steps without saving anything, so it needs no folder of
    // its own.
    ASSERT_NO_FATAL_FAILURE(otvori("tacka_u_krugu", {"JEZIK=en"}, "", naslov));
    ekran->zatvori(prozor);
    EXPECT_EQ(0, program->cekajKraj(60));
    EXPECT_EQ(prevodIz(en, TEKST_TACKE_U_KRUGU), program->izlaz());
    program.reset();

    // Started directly and not through otvori, since a refused argument never leads to a window
    // that could be waited for.
    Program odbijen(putanja("istrazi_krug"), {"JEZIK=en", "C=1"});
    EXPECT_EQ(2, odbijen.cekajKraj(60));
    EXPECT_EQ(0u, odbijen.greske().find("istrazi_krug: argument 'C=1': " +
                                        prevodIz(en, "treba tacno dva broja, x,y") + "; "))
        << odbijen.greske();
}

// Command lines a user may type, on a case program, an explorer and a demonstration: each runs
// (with GLUT's -geometry, in the window it asks for), prints its help, or is refused with status
// 2 and one line naming the argument, before any window; a display that is not there gets
// GLUT's own message. None crashes.
struct KomandnaLinija {
    // Becomes the name of the gtest case, so it must be unique in the table and free of spaces and
    // punctuation.
    const char* ime;
    const char* program;
    std::vector<std::string> argumenti;
    // Decides which branch of the test runs and which exit status is due: RADI 0 once its window
    // is closed, POMOC 0 by itself, ODBIJA 2, GLUT 1.
    enum { RADI, POMOC, ODBIJA, GLUT } ishod;
    const char* poruka;  // ODBIJA: after "PROG: "; POMOC and GLUT: within the output
    // Rows that leave this out get the usual place and size. Of the six values the test compares
    // the four in the middle; the id and the title are placeholders, known only when the window
    // exists.
    Prozor prozor{0, 100, 50, 1024, 700, ""};  // RADI: where the window is
};

// In the same namespace as the struct for the same reason as the overload above.
void PrintTo(const KomandnaLinija& k, std::ostream* o) { *o << k.ime; }

class KomandneLinije : public ::testing::TestWithParam<KomandnaLinija> {};

// One body for all four outcomes. Only RADI looks for a window and closes it; in the other
// branches the program has to end without help, and the wait of 60 bounds a program that does not.
TEST_P(KomandneLinije, RadiIliJasnoOdbija) {
    const KomandnaLinija& k = GetParam();
    Ekran& ekran = Ekran::jedini();
    ASSERT_TRUE(ekran.postoji());
    ASSERT_TRUE(ekran.bezProzora(NASLOV)) << "an earlier program's window is still open";
    Program program(putanja(k.program), k.argumenti);
    switch (k.ishod) {
        case KomandnaLinija::RADI: {
            const Prozor prozor = ekran.nadji(program.pid(), NASLOV);
            ASSERT_NE(0u, prozor.id) << program.greske();
            EXPECT_EQ(k.prozor.x, prozor.x);
            EXPECT_EQ(k.prozor.y, prozor.y);
            EXPECT_EQ(k.prozor.sirina, prozor.sirina);
            EXPECT_EQ(k.prozor.visina, prozor.visina);
            EXPECT_TRUE(program.radi());
            ekran.zatvori(prozor);
            EXPECT_EQ(0, program.cekajKraj(60));
            // An accepted command line must leave no warning behind either, not even for options
            // that belong to GLUT.
            EXPECT_EQ("", program.greske());
            break;
        }
        case KomandnaLinija::POMOC:
            EXPECT_EQ(0, program.cekajKraj(60));
            // Searched for anywhere in the text, because the help has more in it than the part a
            // row names.
            EXPECT_NE(std::string::npos, program.izlaz().find(k.poruka)) << program.izlaz();
            EXPECT_EQ("", program.greske());
            break;
        case KomandnaLinija::ODBIJA: {
            EXPECT_EQ(2, program.cekajKraj(60));
            const std::string& g = program.greske();
            // The message has to stand at the very start, with the program's name in front, so a
            // row can give just its beginning.
            EXPECT_EQ(0u, g.find(std::string(k.program) + ": " + k.poruka)) << g;
            // Holds even when the argument itself contains a line break: in IstrazivacNoviRed the
            // break and the escape character come back written out as \\n and \\x1b.
            EXPECT_EQ(1, std::count(g.begin(), g.end(), '\n')) << g;
            // Together with the count of one, this means that the line break is at the end and
            // nothing follows it.
            EXPECT_EQ('\n', g.back());
            EXPECT_EQ("", program.izlaz()) << "nothing before the refusal";
            break;
        }
        case KomandnaLinija::GLUT:
            EXPECT_EQ(1, program.cekajKraj(60));
            EXPECT_NE(std::string::npos, program.greske().find(k.poruka)) << program.greske();
            break;
    }
    // The server may take a window down a little after its process has ended. Waiting here leaves
    // an empty screen for the next case, which demands one at its start.
    EXPECT_TRUE(ekran.bezProzora(NASLOV, 60));
}

using K = KomandnaLinija;

// Each row isolates one rule of reading arguments. The large whole numbers are chosen so that
// cutting them to 32 bits would leave a small one: 4294967298 is 2^32 + 2 and would pass as step 2
// of 4, 4294967301 would become 5, and 4294967297 would become 1. 1e-400 is below the smallest
// positive double and must be refused, not taken as 0. Rows with a shorter message check just that
// beginning, so the rest of the sentence may change freely.
INSTANTIATE_TEST_SUITE_P(
    Slucajevi, KomandneLinije,
    ::testing::Values(
        K{"Slucaj", "tacka_u_krugu", {}, K::RADI, ""},
        K{"SlucajGeometrija",
          "tacka_u_krugu",
          {"-geometry", "640x480+0+0"},
          K::RADI,
          "",
          {0, 0, 0, 640, 480, ""}},
        K{"SlucajOpcijeGluta", "tacka_u_krugu", {"-sync", "-direct"}, K::RADI, ""},
        K{"SlucajPomoc",
          "tacka_u_krugu",
          {"--help"},
          K::POMOC,
          "program nema polozaja koji se zadaju"},
        K{"SlucajPolozaj",
          "tacka_u_krugu",
          {"A=1,1"},
          K::ODBIJA,
          "argument 'A=1,1': ovaj program nema polozaja koji se zadaju; dozvoljeno: samo opcije "
          "GLUT-a"},
        K{"SlucajNijeBroj",
          "krug_van_kruga",
          {"C=nan"},
          K::ODBIJA,
          "argument 'C=nan': ovaj program nema polozaja"},
        K{"SlucajNepoznataOpcija",
          "tacka_u_krugu",
          {"--nepoznata"},
          K::ODBIJA,
          "argument '--nepoznata': nije ni opcija GLUT-a ni polozaj IME=x,y"},
        K{"SlucajPrazanArgument",
          "tacka_u_krugu",
          {""},
          K::ODBIJA,
          "argument '': nije oblika IME=x,y"},
        K{"EkranBezImena",
          "tacka_u_krugu",
          {"-display"},
          K::ODBIJA,
          "argument '-display': nedostaje mu vrednost; opcije GLUT-a: -display EKRAN"},
        K{"GeometrijaBezVrednosti",
          "istrazi_krug",
          {"-sync", "-geometry"},
          K::ODBIJA,
          "argument '-geometry': nedostaje mu vrednost"},
        K{"NepostojeciEkran",
          "tacka_u_krugu",
          {"-display", ":9999"},
          K::GLUT,
          "failed to open display ':9999'"},
        K{"KonstrukcijaPomoc",
          "konstrukcija_tacke",
          {"--help"},
          K::POMOC,
          "tasteri:\n  Tab: sledeca rucka"},
        K{"KoraciUPomoci",
          "konstrukcija_tacke",
          {"--help"},
          K::POMOC,
          "  h ili Home: Prvi korak\n  p ili strelica levo: Prethodni korak\n  n ili strelica "
          "desno: Sledeći korak\n  r: pocetni pogled\n"},
        K{"IstrazivacGeometrija",
          "istrazi_krug",
          {"-geometry", "640x480+0+0", "C=4,4"},
          K::RADI,
          "",
          {0, 0, 0, 640, 480, ""}},
        K{"IstrazivacZnakovi", "istrazi_tacku", {"A=+5,+5"}, K::RADI, ""},
        K{"IstrazivacMinusBroj",
          "istrazi_krug",
          {"-5,3"},
          K::ODBIJA,
          "argument '-5,3': nije ni opcija GLUT-a ni polozaj IME=x,y"},
        K{"IstrazivacH", "istrazi_krug", {"-h"}, K::ODBIJA, "argument '-h': nije ni opcija"},
        K{"IstrazivacVerzija",
          "istrazi_krug",
          {"--version"},
          K::ODBIJA,
          "argument '--version': nije ni opcija"},
        K{"IstrazivacDveCrte",
          "istrazi_krug",
          {"C=4,4", "--"},
          K::ODBIJA,
          "argument '--': nije ni opcija"},
        K{"IstrazivacNoviRed",
          "istrazi_krug",
          {"C=1\n,2\x1b"},
          K::ODBIJA,
          "argument 'C=1\\n,2\\x1b': '1\\n' nije broj"},
        K{"IstrazivacHeksa",
          "istrazi_tacku",
          {"A=0X10,0x1p3"},
          K::ODBIJA,
          "argument 'A=0X10,0x1p3': '0X10' nije broj"},
        K{"IstrazivacPremalo",
          "istrazi_tacku",
          {"A=1e-400,0"},
          K::ODBIJA,
          "argument 'A=1e-400,0': 1e-400 je premalo"},
        K{"PrimenaVanOpsega",
          "stajnerov_lanac",
          {"S=0,0"},
          K::ODBIJA,
          "argument 'S=0,0': van opsega (dalje od 0.01): S lezi na krugu centara lanca"},
        K{"PrimenaMehanizam",
          "poselje_lipkin",
          {"P=5,5"},
          K::ODBIJA,
          "argument 'P=5,5': van opsega"},
        K{"PrimenaPapus", "papusov_lanac", {"C=5,3"}, K::ODBIJA, "argument 'C=5,3': van opsega"},
        K{"PrimenaMreza", "inverzija_mreze", {"D=0,0"}, K::ODBIJA, "argument 'D=0,0': van opsega"},
        K{"PrimenaUOpsegu", "papusov_lanac", {"C=3,0"}, K::RADI, ""},
        // -geometry as X reads it, within what GL draws; a position alone keeps the size.
        K{"GeometrijaNula",
          "tacka_u_krugu",
          {"-geometry", "0x0"},
          K::ODBIJA,
          "argument '-geometry 0x0': sirina i visina prozora su od 1 do 16384 piksela"},
        K{"GeometrijaVisinaNula",
          "istrazi_krug",
          {"-geometry", "1x0"},
          K::ODBIJA,
          "argument '-geometry 1x0': sirina i visina"},
        K{"GeometrijaPrevelika",
          "istrazi_krug",
          {"-geometry", "99999x99999"},
          K::ODBIJA,
          "argument '-geometry 99999x99999': sirina i visina"},
        K{"GeometrijaBezBrojeva",
          "tacka_u_krugu",
          {"-geometry", "x"},
          K::ODBIJA,
          "argument '-geometry x': nije oblika SxV+X+Y"},
        K{"GeometrijaSaSlovom",
          "tacka_u_krugu",
          {"-geometry", "640x480+0+0q"},
          K::ODBIJA,
          "argument '-geometry 640x480+0+0q': nije oblika SxV+X+Y"},
        K{"GeometrijaSamoPolozaj",
          "istrazi_krug",
          {"-geometry", "+10+20"},
          K::RADI,
          "",
          {0, 10, 20, 1024, 700, ""}},
        K{"GeometrijaJedanPiksel",
          "tacka_u_krugu",
          {"-geometry", "1x1+0+0"},
          K::RADI,
          "",
          {0, 0, 0, 1, 1, ""}},
        // A view that shows nothing is no view.
        K{"PogledNule",
          "tacka_u_krugu",
          {"POGLED=1024,700,0,0,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
          K::ODBIJA,
          "argument 'POGLED=1024,700,0,0,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0': projekcija nema "
          "inverznu"},
        K{"PogledJedinicna",
          "istrazi_krug",
          {"POGLED=1024,700,0,0,13,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1"},
          K::ODBIJA,
          "argument 'POGLED=1024,700,0,0,13,1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1': u tom pogledu ravan "
          "crteza nije izmedju ravni odsecanja"},
        K{"PogledSitnaUdaljenost",
          "istrazi_krug",
          {"POGLED=1024,700,0,0,1e-30,1.18,0,0,0,0,1.73,0,0,0,0,-1,-1,0,0,-2,0"},
          K::ODBIJA,
          "argument 'POGLED=1024,700,0,0,1e-30,1.18,0,0,0,0,1.73,0,0,0,0,-1,-1,0,0,-2,0': "
          "udaljenost kamere je od 0.001 do 1e9"},
        K{"PogledOgromnaUdaljenost",
          "tacka_u_krugu",
          {"POGLED=1024,700,0,0,3e38,1.18,0,0,0,0,1.73,0,0,0,0,-1,-1,0,0,-2,0"},
          K::ODBIJA,
          "argument 'POGLED=1024,700,0,0,3e38,1.18,0,0,0,0,1.73,0,0,0,0,-1,-1,0,0,-2,0': "
          "udaljenost kamere je od 0.001 do 1e9"},
        // Whole numbers as they are written, never wrapped past 2^32.
        K{"KorakPreko32Bita",
          "konstrukcija_tacke",
          {"KORAK=4294967298"},
          K::ODBIJA,
          "argument 'KORAK=4294967298': KORAK je korak konstrukcije, od 1 do 4"},
        K{"BrojKrugovaPreko32Bita",
          "stajnerov_lanac",
          {"N=4294967301"},
          K::ODBIJA,
          "argument 'N=4294967301': "},
        K{"OblikPreko32Bita",
          "istrazi_crtez",
          {"OBLIK=4294967297"},
          K::ODBIJA,
          "argument 'OBLIK=4294967297': "},
        K{"KrivaPreko32Bita",
          "krive_inverzije",
          {"KRIVA=4294967297"},
          K::ODBIJA,
          "argument 'KRIVA=4294967297': "},
        K{"KorakSaNulama", "konstrukcija_tacke", {"KORAK=0002"}, K::RADI, ""},
        // R= a radius above 5e-05, or a point of the circle.
        K{"PoluprecnikNegativan",
          "istrazi_tacku",
          {"R=-5"},
          K::ODBIJA,
          "argument 'R=-5': poluprecnik kruga inverzije mora biti veci od 5e-05"},
        K{"PoluprecnikNula",
          "istrazi_tacku",
          {"R=0"},
          K::ODBIJA,
          "argument 'R=0': poluprecnik kruga inverzije mora biti veci od 5e-05"},
        K{"PoluprecnikTacka", "istrazi_tacku", {"R=-5,0"}, K::RADI, ""},
        K{"PoluprecnikNaIvici", "istrazi_tacku", {"O=1000000,1000000", "R=1000000"}, K::RADI, ""}),
    [](const ::testing::TestParamInfo<KomandnaLinija>& k) { return std::string(k.param.ime); });

}  // namespace
