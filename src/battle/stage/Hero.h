// A hero or monster on one of the slots. It decides nothing: it shows what the record says happened to it.
// Hero.cpp holds its state and figure, HeroTurn.cpp its own actions, and HeroHits.cpp what others do to it.
#pragma once

#include "battle/stage/Performer.h"
#include "battle/stage/TitlePanel.h"

namespace tarn {

class Floats;

UnitLook lookOf(const Warrior& warrior);

class Hero : public Performer {
public:
    enum class Readiness {
        WhenLoaded,  ///< a shape that is read for the first time idles one lap before the unit is ready
        AtOnce,
    };

    /// It stands idle, without a title, until it is given a state. Whoever makes it adds it to its slot.
    Hero(UnitHost& host, int position, const UnitLook& look, Readiness readiness = Readiness::WhenLoaded);

    int slotPosition() const { return m_position; }
    const UnitLook& look() const { return m_look; }
    Figure& figure() const { return *m_figure; }
    bool isRoleready() const { return m_ready; }
    int64_t curr_hp() const { return m_hp; }
    int64_t max_hp() const { return m_maxHp; }
    bool isAlive() const { return m_hp > 0; }
    const std::vector<BattleBuff>& buffData() const { return m_buffs; }

    /// Takes hit points, level and buffs; with no hit points it is hidden.
    void initFightData(const Warrior& state);
    /// A full bar and its level, as the lineup editor shows it.
    void showFullBar();
    /// Shows or hides the title and the buff effects.
    virtual void elementShowOrHide(bool shown);
    void setDarkened(bool darkened);

    void play(Pose pose);

    // Acting.
    bool canPerform(const TAB_EffectPerfor& performance) const override;
    /// Dashes to where the order says, and attacks there.
    void setAttack(const AttackOrder& order);
    void attack(const AttackOrder& order) override;
    void abandonTurn() override;
    /// Walks from wherever its slot has been put to its home.
    void runTo(std::function<void()> arrived, float delay = 0.01f);

    // Being hit.
    /// Hit points, then buffs.
    virtual void takeBlow(const BattleTarget& target, Blow blow = {});
    void updateHp(const BattleTarget& target, Blow blow = {});
    /// The whole change, with no number and no animation.
    void updateHpSilently(const BattleTarget& target);
    void dodge(const BattleTarget& target, Hit hit, int attackerPosition);
    /// Shows the unit's whole list. Only the last hit of a series counts, and only while it lives.
    virtual void changeBuff(const std::vector<BattleBuff>& buffs, Hit hit = {});
    void checkHeroIsDead();

protected:
    virtual void eventfunc(const AnimationEvent& event);
    virtual void checkActionsEnd(std::string_view animation);
    virtual int getEffectFixvalByGroup(int group) const;
    virtual void showBighero();
    virtual void playHitNum(const BattleTarget& target, Blow blow);
    /// Shows one flag now and each of the others a frame later.
    virtual void palyHitEft(std::vector<HitFlag> flags, int64_t amount, Blow blow);
    virtual void changeBuffEffectPoint();
    /// Floats the text and the banner of each buff that is new or stacked higher.
    virtual void announceBuffs(const std::vector<BattleBuff>& buffs);
    Floats floats() const;

    void figheBegin(float delay = kTurnEndSeconds) override;
    void startEffect(const TAB_EffectPerfor& performance) override;
    void playDribbleNum(Hit hit) override;
    void runChufaEffectById(const TAB_EffectPerfor& performance) override;
    Vec2 launchPointIn(const Node& space) const override;
    int orbOrder() const override;

private:
    Node& slot() const { return host().field().slot(m_position); }
    Action moveSlotTo(Vec2 point, float seconds) const;
    void drawHeros(int shape);
    void setPresent(bool present);
    void refreshElements();
    bool isActor() const;

    void dash();
    void backFunc();
    void finishAtHome();
    void transform(int group);

    void changeHp(const BattleTarget& target, int64_t change);
    void revive();
    void die();
    void missAction(int attackerPosition);
    bool isBuffChange(const BattleBuff& buff) const;
    void playBuffImageActions(int type);

    int m_position;
    UnitLook m_look;
    Handle<Node> m_layout;
    Handle<Node> m_body;
    TitlePanel m_title;
    Handle<Figure> m_figure;
    bool m_ready = false;
    bool m_titled = false;  // it has been given a state
    bool m_elementsShown = true;
    bool m_darkened = false;

    int64_t m_hp = 0;
    int64_t m_maxHp = 0;
    std::vector<BattleBuff> m_buffs;
    std::vector<Handle<Node>> m_buffEffects;

    int m_dribblenum = 0;
    int64_t m_dribblehurt = 0;
};

}  // namespace tarn
