"""Skills of heroes, artifacts, the companion and talent books, with their effects and how those are performed."""
from enum import IntEnum
from itertools import combinations
from typing import NamedTuple

from heroes import statuses as st
from heroes.roster import (EARTH, FIRE, FROST, HEROES, JOBS, LIGHT, MAGE, NATURE, SHADOW, SUPPORT, TANK, THUNDER,
                           TOP_STAR, WARRIOR, WIND)
from sheet import table
from heroes.statuses import Kind, effect_row

NORMAL, ACTIVE, PASSIVE = 1, 2, 3
FIRST_SKILL, ULTIMATE = 1, 3
BREAK_LEVEL_OF_SLOT = {1: 0, 2: 1, 3: 3, 4: 5}
SOUL_LEVELS = 6


class Aim(IntEnum):
    """The first entry of TAB_Effect.u_Params; EffectAim in src/data/tables/SkillTables.h."""
    FRONT, ROW, COLUMN, RANDOM, ENEMIES, WEAKEST_ALLIES, ALLIES = range(1, 8)


# The effect animations. Each element has four: 2000 + element * 10 + form.
ORB, IMPACT, CAST, STORM = 1, 2, 3, 4
SLASH, HEAL_LOOK, SHIELD_LOOK, RALLY_LOOK, AURA = 100110111, 2091, 2092, 2093, 2094
# The figures' animations, and the group that the events of each name.
ATT, SKILL, ULTIMATE_SKILL, FLURRY = 1, 2, 3, 4
GROUPS = {ATT: 1, SKILL: 11, ULTIMATE_SKILL: 21, FLURRY: 11}
IN_PLACE, TO_TARGET, TO_FRONT, TO_CENTRE, TO_COLUMN, TO_ROW = 0, 1, 2, 3, 6, 7
ARC, STRAIGHT, BOUNCE = 1, 2, 4
AT_HAND, OVER_ALLIES, OVER_ENEMIES = 1, 2, 3


def look(element, form):
    return 2000 + element.number * 10 + form


class Move(NamedTuple):
    word: str
    tag: str
    glyph: str
    aim: Aim
    count: int
    percent: int
    step: int = IN_PLACE
    flight: int = 0
    start: int = 0
    kind: Kind = Kind.PHYSICAL
    gift: st.Buff = None
    hit: int = 0


MOVES = {
    "punch": Move("击", "", "👊", Aim.FRONT, 1, 100, TO_TARGET),
    "shot": Move("弹", "", "🪄", Aim.FRONT, 1, 100, flight=STRAIGHT, kind=Kind.MAGIC),
    "strike": Move("重击", "单体", "🔨", Aim.FRONT, 1, 190, TO_TARGET),
    "flurry": Move("连打", "连击", "🥊", Aim.FRONT, 1, 210, TO_TARGET),
    "sweep": Move("横扫", "横扫", "🪓", Aim.ROW, 3, 120, TO_ROW),
    "pierce": Move("突刺", "贯穿", "🔱", Aim.COLUMN, 3, 140, TO_COLUMN),
    "quake": Move("震击", "群攻", "💥", Aim.ENEMIES, 5, 80, TO_FRONT, start=OVER_ENEMIES),
    "bolt": Move("之矢", "单体", "🏹", Aim.FRONT, 1, 195, flight=STRAIGHT, start=AT_HAND, kind=Kind.MAGIC),
    "lob": Move("飞弹", "散射", "☄", Aim.RANDOM, 2, 125, flight=ARC, start=AT_HAND, kind=Kind.MAGIC),
    "chain": Move("连锁", "弹射", "⛓", Aim.RANDOM, 3, 105, flight=BOUNCE, kind=Kind.MAGIC),
    "storm": Move("风暴", "群攻", "🌀", Aim.ENEMIES, 5, 85, start=OVER_ENEMIES, kind=Kind.MAGIC),
    "mend": Move("治愈", "治疗", "💖", Aim.WEAKEST_ALLIES, 2, 130, start=AT_HAND, kind=Kind.HEAL, hit=HEAL_LOOK),
    "bloom": Move("礼赞", "群疗", "🌸", Aim.ALLIES, 5, 70, start=OVER_ALLIES, kind=Kind.HEAL, gift=st.REGROWTH,
                  hit=HEAL_LOOK),
    "guard": Move("守护", "护盾", "🛡", Aim.WEAKEST_ALLIES, 2, 30, kind=Kind.HEAL, gift=st.SHIELD, hit=SHIELD_LOOK),
    "aegis": Move("壁垒", "护盾", "🏰", Aim.ALLIES, 5, 25, start=OVER_ALLIES, kind=Kind.HEAL, gift=st.SHIELD,
                  hit=SHIELD_LOOK),
    "rally": Move("战歌", "增益", "📯", Aim.ALLIES, 5, 25, start=OVER_ALLIES, kind=Kind.HEAL, gift=st.MIGHT,
                  hit=RALLY_LOOK),
}
TARGET_TEXTS = {Aim.FRONT: "敌方前排单体", Aim.ROW: "敌方前排", Aim.COLUMN: "敌方一列", Aim.RANDOM: "随机{}名敌人",
                Aim.ENEMIES: "敌方全体", Aim.WEAKEST_ALLIES: "生命最低的{}名队友", Aim.ALLIES: "己方全体"}
# What an element's attack leaves on one target, and on several.
AILMENTS = {FIRE: (st.BURN, st.BURN), FROST: (st.FREEZE, st.SLOW), THUNDER: (st.STUN, st.SUNDER),
            NATURE: (st.POISON, st.POISON), EARTH: (st.STUN, st.SUNDER), WIND: (st.BLEED, st.BLEED),
            LIGHT: (st.WEAKEN, st.WEAKEN), SHADOW: (st.SILENCE, st.WEAKEN)}
PASSIVES = {WARRIOR: {2: ("斗志", st.ATTACK_BONUS), 4: ("锋芒", st.CRIT_BONUS)},
            MAGE: {2: ("共鸣", st.ATTACK_BONUS), 4: ("灵动", st.SPEED_BONUS)},
            TANK: {2: ("体魄", st.LIFE_BONUS), 4: ("铁壁", st.DEFENCE_BONUS)},
            SUPPORT: {2: ("祝福", st.LIFE_BONUS), 4: ("先机", st.SPEED_BONUS)}}

ARTIFACT_SKILLS = [("烈阳坠击", FIRE, "storm"), ("霜潮奔涌", FROST, "storm"), ("古木之怒", NATURE, "storm"),
                   ("九霄雷鸣", THUNDER, "storm"), ("星河裁决", LIGHT, "storm")]
COMPANION_SKILL = 700001
# The second companion borrows the first artifact's skill.
FLAME_SKILL = 600001
TALENT_BOOKS = [*range(1000901, 1000943), 1000948]
TALENT_NAMES = "强健 勇力 坚甲 迅捷 致命 血勇 磐石 活力 豪胆 攻守 突袭 狂热 游斗 沉着 瞬杀".split()
TALENT_JOBS = {st.LIFE_BONUS: [TANK, SUPPORT], st.ATTACK_BONUS: [WARRIOR, MAGE], st.DEFENCE_BONUS: [TANK],
               st.SPEED_BONUS: [MAGE, SUPPORT], st.CRIT_BONUS: [WARRIOR]}


class Talent(NamedTuple):
    book: int
    name: str
    bonuses: tuple
    grade: int

    group = property(lambda self: self.book - 1000901 + 610901)


def talents():
    mixes = [*combinations(st.BONUSES, 1), *combinations(st.BONUSES, 2)]
    graded = [(prefix + name, mix, grade) for grade, prefix in enumerate(("", "精·", "极·"))
              for name, mix in zip(TALENT_NAMES, mixes)]
    return [Talent(book, *rest) for book, rest in zip(TALENT_BOOKS, graded)]


def move_icon(element, move):
    return element.number * 100 + list(MOVES.values()).index(move) + 1


def bonus_icon(bonus, element=None):
    return (element.number if element else 9) * 100 + 51 + st.BONUSES.index(bonus)


# A talent book's four levels are of four qualities; each has its own plate colour and a numeral after its name.
TALENT_QUALITIES = (1, 3, 4, 5)
TALENT_NUMERALS = ("Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ")


def talent_icon(bonus, quality):
    return 5000 + quality * 100 + 51 + st.BONUSES.index(bonus)


def _stars_raising(slot):
    return 6, 6 + slot


def skill_level_at(slot, star):
    return 1 + sum(star >= needed for needed in _stars_raising(slot))


def moves_of(hero):
    """Slot to move, for the slots that are not passive."""
    names = ["punch" if hero.job in (WARRIOR, TANK) else "shot", *hero.moves.split()]
    return {slot: MOVES[name] for slot, name in zip((0, FIRST_SKILL, ULTIMATE), names)}


def _buff_of(element, move):
    return move.gift if move.kind == Kind.HEAL else AILMENTS[element][move.count > 1]


def tags(hero):
    moves = [move for slot, move in moves_of(hero).items() if slot]
    buff = _buff_of(hero.element, moves[-1])
    return list(dict.fromkeys([move.tag for move in moves] + ([buff.word] if buff else [])))


def _describe(move, percent, buff):
    target = TARGET_TEXTS[move.aim].format(move.count)
    text = (f"为{target}恢复相当于攻击{percent}%的生命" if move.kind == Kind.HEAL
            else f"对{target}造成攻击{percent}%的{'法术' if move.kind == Kind.MAGIC else '物理'}伤害")
    return text + (f"，并附加{buff.word}，持续{buff.rounds}回合。" if buff else "。")


def _performance(label, action, step, *, flight=0, orb=0, start=0, start_look=0, hit=SLASH, extra=0, voice=0,
                 audible=True):
    group, dark = GROUPS[action], int(action == ULTIMATE_SKILL)
    sound = (lambda id: id) if audible else (lambda id: 0)
    return (action, step, 50 if step == TO_FRONT else 0, dark, dark, label, group, start,
            [(start_look, 5, group)] if start else [], 0, flight, orb, 1, (hit, 5, 0), 1,
            [(extra, 4, 0)] if extra else [], sound(start_look if start else 0), sound(orb), sound(hit), voice, 0)


def _move_performance(label, element, move, action, voice=0):
    melee = move.step != IN_PLACE
    plain = melee and action == ATT
    start_look = {AT_HAND: look(element, CAST), OVER_ALLIES: AURA, OVER_ENEMIES: look(element, STORM)}.get(move.start)
    return _performance(label, action, move.step, flight=move.flight, orb=look(element, ORB) if move.flight else 0,
                        start=move.start, start_look=start_look, voice=voice,
                        hit=move.hit or (SLASH if plain else look(element, IMPACT)),
                        extra=SLASH if melee and not plain else 0)


class Catalogue:
    """The three tables that a skill spans."""

    def __init__(self):
        self.skills, self.effects, self.performances = {}, st.effect_rows(), {}

    def skill(self, group, level, name, text, icon, quality, kind, effects, *, status=0, rarity=((), (), ()), power=0,
              cooldown=0, first_round=0, needs=(0, 0), id=None):
        self.skills[id or group * 10 + level] = (name, text, icon, quality, level, group, kind,
                                                 "".join(f"#{effect}" for effect in effects), [status], rarity, power,
                                                 cooldown, first_round, needs)

    def move_effect(self, id, label, move, percent, performance, buff=None):
        hurt = {Kind.PHYSICAL: 1, Kind.MAGIC: 2}.get(move.kind, 0)
        self.effects[id] = effect_row(label, move.kind, percent * 100, hurt=hurt, params=(int(move.aim), move.count),
                                      performance=performance, buff=buff.id if buff else 0)
        return id

    def add_generic(self):
        self.effects[43] = effect_row("通用被动", Kind.GRANT)
        kinds = [("物理", Kind.PHYSICAL, 1), ("法术", Kind.MAGIC, 2), ("真实", Kind.PHYSICAL, 0)]
        for n, (word, kind, hurt) in enumerate(kinds, 1):
            for id, label, ratio, action, step in ((1000 + n, "普攻", 10000, ATT, TO_TARGET),
                                                   (1000 + 10 * n, "技能", 20000, SKILL, TO_CENTRE if n == 2 else TO_TARGET)):
                self.effects[id] = effect_row(word + label, kind, ratio, hurt=hurt, performance=id)
                self.performances[id] = _performance(word + label, action, step, audible=False)

    def add_hero(self, hero):
        moves = moves_of(hero)
        for slot in range(hero.skill_slots + 1):
            top = skill_level_at(slot, hero.top_star) + (SOUL_LEVELS if hero.top_star == TOP_STAR else 0) if slot else 1
            for level in range(1, top + 1):
                if slot in moves:
                    self._add_move(hero, slot, moves[slot], level, top)
                else:
                    self._add_passive(hero, slot, level, top)

    @staticmethod
    def _needs(slot, level, top):
        """The break level that opens the slot, and the star (or 100 + the soul level) that gives the next level."""
        following = 0 if level == top else _stars_raising(slot)[level - 1] if level < 3 else 100 + level - 2
        return BREAK_LEVEL_OF_SLOT.get(slot, 0), following

    def _add_move(self, hero, slot, move, level, top):
        group, ultimate = hero.skill_group(slot), slot == ULTIMATE
        name = hero.element.words[min(slot, 2)] + move.word
        action = ATT if not slot else ULTIMATE_SKILL if ultimate else FLURRY if move is MOVES["flurry"] else SKILL
        performance = group * 100 + 10
        self.performances[performance] = _move_performance(hero.name + name, hero.element, move, action,
                                                           voice=hero.shape if ultimate else 0)
        percent = round(move.percent * (1.4 if ultimate else 1) * (1 + 0.12 * (level - 1)))
        buff = _buff_of(hero.element, move) if slot else None
        effect = self.move_effect((group * 10 + level) * 10, hero.name + name, move, percent, performance, buff)
        self.skill(group, level, name, _describe(move, percent, buff), move_icon(hero.element, move), min(level + 1, 5),
                   ACTIVE if slot else NORMAL, [effect], status=buff.status if buff else 0,
                   cooldown=0 if not slot else 4 if ultimate else 3, first_round=0 if not slot else 2 if ultimate else 1,
                   needs=self._needs(slot, level, top))

    def _add_passive(self, hero, slot, level, top):
        word, bonus = PASSIVES[hero.job][slot]
        percent = 5 + 5 * level
        self.skill(hero.skill_group(slot), level, hero.element.words[1] + word, f"战斗中{bonus.word}提升{percent}%。",
                   bonus_icon(bonus, hero.element), min(level + 1, 5), PASSIVE, [bonus.base + percent],
                   needs=self._needs(slot, level, top))

    def add_talent(self, talent):
        jobs = sorted({job for bonus in talent.bonuses for job in TALENT_JOBS[bonus]} & set(JOBS))
        for level, quality in enumerate(TALENT_QUALITIES, 1):
            percent = 5 * (level + talent.grade + (len(talent.bonuses) == 1))
            text = f"战斗中{'和'.join(bonus.word for bonus in talent.bonuses)}提升{percent}%。"
            self.skill(talent.group, level, talent.name + TALENT_NUMERALS[level - 1], text,
                       talent_icon(talent.bonuses[-1], quality), quality, PASSIVE,
                       [bonus.base + percent for bonus in talent.bonuses], power=percent * 40 * len(talent.bonuses),
                       rarity=([jobs[0] + 1 if len(jobs) == 1 else 1], [talent.grade + 1], jobs))

    def add_ally(self, group, name, element, move, levels, describe, *, sung=False):
        """An artifact's or a companion's skill. It has over nine levels, so its ids are the group times 100.

        A companion sings hers, so a skill that she performs starts with the ring of light, whose "animation_0" is her
        whole action; its sounds stay those of its move.
        """
        performance = group * 100 + 10
        row = _move_performance(name, element, move, ATT)
        if sung:
            row = (*row[:8], [(AURA, 5, GROUPS[ATT])], *row[9:])
        self.performances[performance] = row
        for level in range(1, levels + 1):
            percent = 20 + 5 * level
            effect = self.move_effect(group * 100 + level, name, move, percent, performance)
            self.skill(group, level, name, describe(percent), group, min(2 + level // 3, 5), ACTIVE, [effect],
                       cooldown=3, first_round=2, id=group * 100 + level)


def tables():
    catalogue = Catalogue()
    catalogue.add_generic()
    for hero in HEROES:
        catalogue.add_hero(hero)
    for talent in talents():
        catalogue.add_talent(talent)
    for group, (name, element, move) in enumerate(ARTIFACT_SKILLS, 600001):
        catalogue.add_ally(group, name, element, MOVES[move], 12,
                           lambda _: f"唤起{element.name}之力，对敌方全体造成@s点伤害。", sung=group == FLAME_SKILL)
    catalogue.add_ally(COMPANION_SKILL, "湖畔应援曲", LIGHT, MOVES["bloom"], 11,
                       lambda percent: f"唱起应援曲，为己方全体恢复相当于队伍平均攻击{percent}%的生命。", sung=True)
    yield table("TAB_Skill", """s_Name s_Describe Icon Quality Level GroupID Type s_Script u_EffectShow u_Rarity FightAdd
        CoolDown StartRound u_NeedHero""", catalogue.skills)
    yield table("TAB_Effect", """s_Describe Type HurtType u_Params ParamType ParamRatio FixedValue PerforID BuffID
        EffectOddsType EffectOdds ColourID""", catalogue.effects)
    yield table("TAB_EffectPerfor", """ActionType WhetherMove SkillOffset Camera Dark s_Show GroupID StartEffectType
        u_StartEffect StartPoint OrbType OrbEffect HitEffectType u_HitEffect AuxiliaryEffectType u_AuxiliaryEffect
        StartSound OrbSound HitSound BigSound SceneEffectId""", catalogue.performances)
    prices = [(1, 0, 1250), (3, 10000, 11000), (5, 20000, 32250), (7, 50000, 84000)]
    yield table("TAB_LearnSkill", "ItemId Lv SkillId u_NeedItem u_Forget u_Cost Job u_TalentType HeroType",
                ((talent.book, level, talent.group * 10 + level, [(talent.book, books)] + ([(8028, elite)] if elite else []),
                  [(8028, refund)], [(8002, 100 * level)], 0, [9001, 9002], 0)
                 for talent in talents() for level, (books, elite, refund) in enumerate(prices, 1)))
