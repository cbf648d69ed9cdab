#pragma once
// One level of the game, reached from the timeline: its flags with their start values, its
// installed flag and, on the scene machinery, its scenes. A level's flags are a plain struct of
// its own (LevelNNFlags) whose member initialisers are the start values; the level derives from
// it, so its code names each flag as the level's story does (`LV1kaalud`), and resetting the
// flags is assigning a fresh struct.
#include <string>

namespace game {

class GameTimeline;
class MemberRegistry;

class Level {
public:
    Level(GameTimeline& game, int number) : game_(game), number_(number) {}
    virtual ~Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    int number() const { return number_; }
    // "LV" and the number: the prefix of the level's member names.
    std::string prefix() const { return "LV" + std::to_string(number_); }

    // LVnkasInstallitud: true while the level is entered and set up.
    bool kasInstallitud = false;

    // Every flag back to its start value, as the level's install does on each entry.
    virtual void resetFlags() = 0;
    // The level's share of the start-up script; a level with a member that only the start-up
    // script sets adds it here.
    virtual void setStartValues() { resetFlags(); }

    // The script of scene k's frame, run each time the timeline shows that frame. A scene with
    // no behaviour of its own shows its art and nothing more.
    virtual void setUpScene(int scene);

    // The installed flag and every member of the level, by name.
    void registerMembers(MemberRegistry& registry);

protected:
    virtual void registerFlags(MemberRegistry& registry) = 0;
    // Puts every member of the level's flags struct back to its initialiser.
    template <class Flags>
    static void resetTo(Flags& flags) {
        flags = Flags{};
    }

    GameTimeline& game_;

private:
    int number_;
};

}  // namespace game
