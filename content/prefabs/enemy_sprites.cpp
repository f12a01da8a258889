#include "content/prefabs/enemy_sprites.h"

#include <string>
#include <utility>

#include "engine/render/texture.h"

namespace content {
namespace {

struct Ink {
    char key;
    sky::Color32 color;
};

// Outline, skin in two shades, horn and eye white, the red pupil, the club's
// wood in two shades, the belt and its buckle.
constexpr Ink kInks[] = {
    {'k', {38, 28, 40, 255}},    {'g', {96, 150, 72, 255}},  {'G', {62, 104, 52, 255}},
    {'w', {236, 228, 206, 255}}, {'r', {204, 40, 36, 255}},  {'b', {140, 92, 48, 255}},
    {'B', {92, 58, 32, 255}},    {'p', {112, 64, 124, 255}}, {'y', {236, 200, 64, 255}},
};

constexpr int kWidth = 28, kHeight = 24;

// Rows top first, every one kWidth wide; '.' and unknown keys stay clear. The
// pivot is the middle, so the frame sits on the enemy's centred box.
sky::SpritePtr Frame(const std::string& name, const std::vector<std::string>& rows) {
    auto texture = sky::Texture::Create(kWidth, kHeight, name);
    texture->Fill({0, 0, 0, 0});
    for (int y = 0; y < kHeight && y < static_cast<int>(rows.size()); ++y) {
        const std::string& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < kWidth && x < static_cast<int>(row.size()); ++x)
            for (const Ink& ink : kInks)
                if (ink.key == row[static_cast<size_t>(x)]) texture->SetPixel32(x, kHeight - 1 - y, ink.color);
    }
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, kWidth, kHeight}, {0.5f, 0.5f}, kEnemyPixelsPerUnit, name);
}

// The head, facing right: horns, one eye, tusks.
const std::vector<std::string> kHead = {
    "...........w......w.........",
    "...........ww....ww.........",
    "............kkkkkk..........",
    "...........kggggggk.........",
    "..........kgggggwwwk........",
    "..........kggggwwrwk........",
    "..........kgggggwwgk........",
    "..........kggggggggk........",
    "..........kgggkkkkkk........",
    "...........kgggwgwk.........",
};

// Thrown back by a stagger, the eye shut.
const std::vector<std::string> kHurtHead = {
    "............................",
    "..........w......w..........",
    "..........ww....ww..........",
    "...........kkkkkk...........",
    "..........kggggggk..........",
    ".........kgggggkkkk.........",
    ".........kgggggggggk........",
    ".........kggggggggk.........",
    ".........kgggkkkkkk.........",
    "..........kggkggkk..........",
};

// The head with the club raised behind it.
const std::vector<std::string> kWindupHead = {
    "...........w......w....kbk..",
    "...........ww....ww...kbBk..",
    "............kkkkkk....kbBk..",
    "...........kggggggk...kbBk..",
    "..........kgggggwwwk..kbk...",
    "..........kggggwwrwk..kbk...",
    "..........kgggggwwgk..kgk...",
    "..........kggggggggk.kgk....",
    "..........kgggkkkkkk.kgk....",
    "...........kgggwgwk.kggk....",
};

// Body and legs with the club hanging at the side.
const std::vector<std::string> kRestBody = {
    ".........kkkkggggkkkk.......",
    "........kGGGggggggGGGk......",
    ".......kGGgggggggggggGk.....",
    ".......kGgkgggggggggkgGk....",
    ".......kGgkgggggggggkggk....",
    ".......kggkpppppppppkggk....",
    ".......kggkpyppppppkkgggk...",
    "........kkkgggggggggk.kbBk..",
    "..........kgggkkgggk..kbBk..",
    "..........kGGk..kGGk..kbBk..",
    "..........kGGk..kGGk...kbk..",
    ".........kkGGk..kGGkk..kbk..",
    ".........kkkkk..kkkkk...k...",
    "............................",
};

// The arm up, holding the raised club.
const std::vector<std::string> kWindupBody = {
    ".........kkkkggggkkkkkkk....",
    "........kGGGggggggGGGkggk...",
    ".......kGGgggggggggggk.kgk..",
    ".......kGgkgggggggggk...kk..",
    ".......kGgkgggggggggk.......",
    ".......kggkpppppppppk.......",
    ".......kggkpyppppppk........",
    "........kkkgggggggggk.......",
    "..........kgggkkgggk........",
    "..........kGGk..kGGk........",
    "..........kGGk..kGGk........",
    ".........kkGGk..kGGkk.......",
    ".........kkkkk..kkkkk.......",
    "............................",
};

// The swing: arm and club straight out in front, legs braced.
const std::vector<std::string> kStrikeBody = {
    ".........kkkkggggkkkkkkkkkk.",
    "........kGGGggggggGGGgggggkk",
    ".......kGGgggggggggggkkkkbBk",
    ".......kGgkgggggggggk...kbBk",
    ".......kGgkgggggggggk...kbBk",
    ".......kggkpppppppppk...kBBk",
    ".......kggkpyppppppk.....kk.",
    "........kkkgggggggggk.......",
    ".........kgggk.kgggk........",
    "........kGGk....kGGk........",
    ".......kGGk......kGGk.......",
    "......kkGGk......kGGkk......",
    "......kkkkk......kkkkk......",
    "............................",
};

// The frame's rows: a head part over a body part, 10 + 14 rows.
std::vector<std::string> Stack(const std::vector<std::string>& top, const std::vector<std::string>& bottom) {
    std::vector<std::string> rows = top;
    rows.insert(rows.end(), bottom.begin(), bottom.end());
    return rows;
}

// The head moved right by `by` texels, as it leans into the swing.
std::vector<std::string> Shifted(std::vector<std::string> rows, int by) {
    for (std::string& row : rows) row = std::string(static_cast<size_t>(by), '.') + row.substr(0, row.size() - static_cast<size_t>(by));
    return rows;
}

EnemyLook Draw() {
    EnemyLook look;
    look.idle.push_back(Frame("TrainingEnemy.Idle0", Stack(kHead, kRestBody)));
    // Breathing out: the upper body sinks a texel, the legs stay put.
    std::vector<std::string> sunk = Stack({std::string(kWidth, '.')}, Stack(kHead, kRestBody));
    sunk.erase(sunk.begin() + 13);
    look.idle.push_back(Frame("TrainingEnemy.Idle1", sunk));
    look.windup = Frame("TrainingEnemy.Windup", Stack(kWindupHead, kWindupBody));
    look.strike = Frame("TrainingEnemy.Strike", Stack(Shifted(kHead, 1), kStrikeBody));
    look.hurt = Frame("TrainingEnemy.Hurt", Stack(kHurtHead, kRestBody));
    return look;
}

}  // namespace

const EnemyLook& TrainingEnemyLook() {
    static const EnemyLook look = Draw();
    return look;
}

}  // namespace content
