/*
 * Paints the dragon's sprites by laying ellipses, triangles and lines into grids of one-character
 * ink keys, then hands each grid to PixelSprite with a table from key to colour. A later shape
 * overwrites an earlier one, so the order of the calls is the layering: wings and horns go down
 * first, bodies over them, and the heads' eyes and mouths after the outline pass. The body poses
 * leave the head out, because the heads are separate sprites that the animation clips place.
 * DozeziArt builds the whole set on its first call and hands out that same set afterwards.
 */
#include "content/enemies/dozezi_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"

namespace content {
namespace {

// A grid of ink keys, y up from the bottom row, drawn with a few shapes.
class Canvas {
public:
    // Rows are stored top first while y counts from the bottom, so y lands in row m_h - 1 - y: on
    // a canvas 30 high, y 0 is row 29. The grid starts as spaces, the key for a clear pixel.
    Canvas(int width, int height) : m_w(width), m_h(height), m_rows(height, std::string(width, ' ')) {}

    void Put(int x, int y, char c) {
        // Pixels outside the grid are dropped, so a shape may run over the edge.
        if (x >= 0 && x < m_w && y >= 0 && y < m_h) m_rows[m_h - 1 - y][x] = c;
    }
    char At(int x, int y) const {
        // Outside reads as clear, so Outline also closes a shape that the canvas edge cuts off.
        return x >= 0 && x < m_w && y >= 0 && y < m_h ? m_rows[m_h - 1 - y][x] : ' ';
    }
    void Ellipse(float cx, float cy, float rx, float ry, char c) {
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x) {
                // A pixel counts when its centre lies in the ellipse, hence the 0.5. HeadFront's
                // mouth, centre (16, 2) with radii 2 and 1.5, fills columns 14 to 17 of rows 1 and
                // 2. Both radii must be non-zero, since they divide here.
                const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                if (dx * dx + dy * dy <= 1) Put(x, y, c);
            }
    }
    void Triangle(float ax, float ay, float bx, float by, float qx, float qy, char c) {
        auto edge = [](float x0, float y0, float x1, float y1, float px, float py) {
            return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
        };
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float e0 = edge(ax, ay, bx, by, px, py), e1 = edge(bx, by, qx, qy, px, py),
                            e2 = edge(qx, qy, ax, ay, px, py);
                // Either winding is accepted: Wing mirrors its corners for the left side, which
                // turns the three signs around.
                if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) Put(x, y, c);
            }
    }
    void Line(float x0, float y0, float x1, float y1, float thickness, char c) {
        // Two stamps per pixel of the longer extent leave no gaps, and the added 1 keeps the
        // division below valid when both ends coincide. The thickness is the radius of each stamp,
        // so 1.2 gives a stroke about 2.4 pixels wide.
        const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) * 2 + 1;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, thickness, thickness, c);
        }
    }
    // Every inked pixel beside a clear one becomes the outline, except the keys kept.
    void Outline(char outline, const std::string& keep) {
        std::vector<std::string> out = m_rows;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x) {
                const char c = At(x, y);
                if (c == ' ' || keep.find(c) != std::string::npos) continue;
                // Four neighbours decide, not diagonals. The outline replaces the shape's own rim
                // instead of growing it, so a feature one pixel wide turns wholly into outline
                // unless its key is kept.
                if (At(x - 1, y) == ' ' || At(x + 1, y) == ' ' || At(x, y - 1) == ' ' || At(x, y + 1) == ' ')
                    out[m_h - 1 - y][x] = outline;
            }
        m_rows = out;
    }
    const std::vector<std::string>& rows() const { return m_rows; }

private:
    int m_w, m_h;
    std::vector<std::string> m_rows;
};

// Wind-green scales, a pale belly, translucent wings.
sky::SpritePtr Dragon(const std::string& name, const Canvas& c, sky::Vec2 pivot = {0.5f, 0.5f}) {
    return PixelSprite(name, c.rows(),
                       {{'o', {18, 52, 60, 255}},
                        {'b', {64, 168, 150, 255}},
                        {'d', {42, 124, 118, 255}},
                        {'l', {178, 232, 200, 255}},
                        {'w', {120, 214, 220, 200}},
                        {'W', {36, 100, 112, 255}},
                        {'h', {232, 228, 204, 255}},
                        {'e', {255, 240, 120, 255}},
                        {'m', {210, 255, 255, 255}}},
                       pivot, 16);
}

// One wing from the shoulder: membrane between the tip and the lower point, two bones.
void Wing(Canvas& c, float side, float tipY, float lowY, float reach) {
    // The numbers are pixels around the centre column 56, mirrored by side. With reach 56 the
    // right tip is at x 112 and the lower point at 94; on the left they are 0 and 18. With the
    // folded reach of 30 the last line ends across the centre, at 52, where the body drawn later
    // covers it.
    const float sx = 56 + side * 12, sy = 44;
    const float tx = 56 + side * reach, lx = 56 + side * (reach - 18);
    c.Triangle(sx, sy, tx, tipY, lx, lowY, 'w');
    c.Triangle(sx, sy - 6, lx, lowY, 56 + side * 16, 24, 'w');
    c.Line(sx, sy, tx, tipY, 1.2f, 'W');
    c.Line(sx, sy, lx, lowY, 0.9f, 'W');
    c.Line(sx, sy, 56 + side * (reach - 34), lowY + 6, 0.8f, 'W');
}

// The front pose, 7 x 4.5 units: wings by their tip and lower heights.
sky::SpritePtr Front(const std::string& name, float tipY, float lowY, float reach) {
    Canvas c(112, 72);
    // The wings come before the body, which hides their roots.
    for (float side : {-1.0f, 1.0f}) Wing(c, side, tipY, lowY, reach);
    c.Triangle(52, 8, 60, 8, 70, 0, 'd');  // tail
    c.Ellipse(56, 28, 18, 24, 'b');
    c.Ellipse(56, 50, 8, 9, 'b');          // neck under the head
    c.Ellipse(56, 24, 10, 17, 'l');
    for (float side : {-1.0f, 1.0f}) {
        c.Ellipse(56 + side * 12, 7, 4, 4, 'W');  // claws
        // Four marks down each flank, each a pixel further out and seven lower: on the right (70,
        // 38), (71, 31), (72, 24) and (73, 17).
        for (int i = 0; i < 4; ++i) c.Put(static_cast<int>(56 + side * 14) + i * static_cast<int>(side), 38 - i * 7, 'd');
    }
    // Wing membrane and bones keep their own colours up to the edge; the other keys on the rim
    // turn to outline.
    c.Outline('o', "Wwe");
    return Dragon(name, c);
}

// The side pose, 11 x 4 units, facing right; the head is its own sprite.
sky::SpritePtr Side(const std::string& name, float wingLift) {
    // A negative wingLift lowers the wing's rear tip: 0 puts it at y 56, the rush pose's -8 at y
    // 48.
    Canvas c(176, 64);
    c.Triangle(36, 40, 84, 42, 14, 56 + wingLift, 'w');  // folded wing on the back
    c.Line(36, 40, 14, 56 + wingLift, 1.2f, 'W');
    c.Line(2, 30, 20, 28, 2.5f, 'd');                    // tail
    c.Triangle(0, 36, 6, 28, 0, 22, 'd');
    c.Ellipse(56, 28, 42, 15, 'b');
    c.Ellipse(56, 22, 34, 7, 'l');
    c.Line(92, 32, 132, 38, 7, 'b');                     // neck to the head
    c.Line(94, 28, 128, 34, 3, 'l');
    for (float x : {40.0f, 76.0f}) {
        c.Line(x, 16, x + 4, 4, 2.5f, 'd');
        c.Ellipse(x + 6, 3, 4, 2.5f, 'W');
    }
    // Spines every 12 pixels, from x 24 to 114, so the last one stands on the neck.
    for (int i = 0; i < 8; ++i) c.Triangle(24.0f + i * 12, 41, 30.0f + i * 12, 41, 27.0f + i * 12, 47, 'd');
    // The wing's front edge is drawn after the body and the spines, which would otherwise cover
    // it.
    c.Line(36, 40, 84, 42, 1, 'W');
    c.Outline('o', "Wwe");
    return Dragon(name, c);
}

sky::SpritePtr HeadFront() {
    Canvas c(32, 30);
    c.Triangle(9, 21, 3, 30, 13, 24, 'h');
    c.Triangle(23, 21, 29, 30, 19, 24, 'h');
    c.Ellipse(16, 18, 10, 9, 'b');
    c.Ellipse(16, 8, 6, 7, 'b');
    c.Ellipse(16, 7, 4, 5, 'l');
    // The outline comes before the face: the mouth reaches the chin's lowest row, which this pass
    // would turn dark.
    c.Outline('o', "h");
    for (int x : {10, 11, 21, 22})
        for (int y : {17, 18}) c.Put(x, y, 'e');
    c.Ellipse(16, 2, 2, 1.5f, 'm');
    return Dragon("DozeziHeadFront", c);
}

sky::SpritePtr HeadSide() {
    Canvas c(40, 26);
    c.Triangle(6, 18, 0, 26, 12, 20, 'h');
    c.Ellipse(13, 14, 10, 8, 'b');
    c.Ellipse(27, 11, 11, 5, 'b');
    c.Ellipse(26, 8, 9, 2.5f, 'l');
    c.Outline('o', "h");
    c.Put(16, 15, 'e');
    c.Put(17, 15, 'e');
    c.Put(16, 16, 'e');
    c.Ellipse(38, 10, 1.5f, 1.5f, 'm');
    // The pivot sits at 0.35 x 40 = 14 pixels from the left, close to the skull's centre at 13, so
    // the head is placed by its skull and the snout reaches ahead.
    return Dragon("DozeziHeadSide", c, {0.35f, 0.5f});
}

// Across the beam: soft cyan edges, a white core.
sky::SpritePtr Beam() {
    std::vector<std::string> rows;
    for (const char* band : {"e", "c", "C", "L", "W", "W", "W", "W", "W", "W", "W", "W", "L", "C", "c", "e"}) {
        std::string row;
        // The L rows get a white pixel at x 1, 5, 9 and 13. The step of 4 divides the width of 16,
        // so the pattern continues unbroken when the texture repeats lengthwise.
        for (int x = 0; x < 16; ++x) row += (x % 4 == 1 && band[0] == 'L') ? 'W' : band[0];
        rows.push_back(row);
    }
    return PixelSprite("DozeziBeam", rows,
                       {{'e', {90, 220, 255, 70}},
                        {'c', {110, 230, 255, 150}},
                        {'C', {150, 240, 255, 220}},
                        {'L', {210, 252, 255, 255}},
                        {'W', {255, 255, 255, 255}}},
                       {0.5f, 0.5f}, 16);
}

// A streak pointing down and left: turned by 45 degrees it falls straight down.
sky::SpritePtr Bolt() {
    Canvas c(20, 20);
    c.Line(18, 18, 4, 4, 1.2f, 'c');
    c.Line(12, 12, 3, 3, 1.6f, 'C');
    c.Ellipse(3.5f, 3.5f, 2.5f, 2.5f, 'W');
    return PixelSprite("DozeziBolt", c.rows(),
                       {{'c', {120, 230, 200, 150}}, {'C', {170, 250, 220, 230}}, {'W', {240, 255, 250, 255}}},
                       {0.5f, 0.5f}, 16);
}

sky::SpritePtr Bullet() {
    Canvas c(16, 16);
    c.Ellipse(8, 8, 7.5f, 7.5f, 'c');
    // Drawing with the space key erases: this hollows the disc to a ring, and the two triangles
    // then cut its left and right sides, leaving an arc above and one below the core.
    c.Ellipse(8, 8, 5, 5, ' ');
    c.Triangle(8, 8, 16, 4, 16, 12, ' ');
    c.Triangle(8, 8, 0, 4, 0, 12, ' ');
    c.Ellipse(8, 8, 3.5f, 3.5f, 'C');
    c.Ellipse(8, 8, 1.5f, 1.5f, 'W');
    return PixelSprite("DozeziBullet", c.rows(),
                       {{'c', {120, 230, 200, 200}}, {'C', {180, 250, 225, 240}}, {'W', {255, 255, 255, 255}}},
                       {0.5f, 0.5f}, 16);
}

}  // namespace

const DozeziLook& DozeziArt() {
    // A function-local static: built at the first call, and the returned reference stays valid
    // until the program ends.
    static const DozeziLook look = [] {
        DozeziLook l;
        l.front = Front("DozeziFront", 58, 22, 56);
        l.frontRaised = Front("DozeziFrontRaised", 70, 38, 52);
        l.frontFolded = Front("DozeziFrontFolded", 66, 30, 30);
        l.frontScream = Front("DozeziFrontScream", 48, 14, 56);
        l.sideBody = Side("DozeziSide", 0);
        l.sideRush = Side("DozeziSideRush", -8);
        l.headFront = HeadFront();
        l.headSide = HeadSide();
        l.beam = Beam();
        l.bolt = Bolt();
        l.bullet = Bullet();
        l.spark = BlockSprite("DozeziSpark", 2, 2, {220, 255, 250, 255});
        return l;
    }();
    return look;
}

}  // namespace content
