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

EnemyLook Draw() {
    EnemyLook look;
    look.idle.push_back(Frame("TrainingEnemy.Idle0", {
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
    }));
    look.idle.push_back(Frame("TrainingEnemy.Idle1", {
        "............................",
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
        ".........kkkkggggkkkk.......",
        "........kGGGggggggGGGk......",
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
    }));
    look.windup = Frame("TrainingEnemy.Windup", {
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
    });
    look.strike = Frame("TrainingEnemy.Strike", {
        "............w......w........",
        "............ww....ww........",
        ".............kkkkkk.........",
        "............kggggggk........",
        "...........kgggggwwwk.......",
        "...........kggggwwrwk.......",
        "...........kgggggwwgk.......",
        "...........kggggggggk.......",
        "...........kgggkkkkkk.......",
        "............kgggwgwk........",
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
    });
    look.hurt = Frame("TrainingEnemy.Hurt", {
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
    });
    return look;
}

}  // namespace

const EnemyLook& TrainingEnemyLook() {
    static const EnemyLook look = Draw();
    return look;
}

}  // namespace content
