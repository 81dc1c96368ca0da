"""Buffs, the effects that they run, and the statuses under which the buff list explains them."""
from enum import IntEnum
from typing import NamedTuple

from sheet import NO_PAIRS, table


class Kind(IntEnum):
    """TAB_Effect.Type; EffectType in src/data/tables/SkillTables.h says what each does."""
    PHYSICAL, MAGIC, HEAL, ATTACK, DEFENCE, SPEED, CRIT_DAMAGE, LIFE, SHIELD, STUN, SILENCE = range(11)
    GRANT = 43


OF_ATTACK, OF_LIFE = 3, 4
HEAD, BODY, FOOT = 1, 2, 3
WHOLE_BATTLE = 9999
FROZEN_STATUS = 11


def effect_row(label, kind, ratio=0, *, hurt=0, params=(), of=OF_ATTACK, performance=0, buff=0):
    return label, int(kind), hurt, list(params), of, ratio, 0, performance, buff, 0, 100, 1


_DAMAGE, _CONTROL, _STATE = "流血类", "控制类", "状态类"
STATUSES = {
    1: ("灼烧", "每回合开始时受到火焰伤害。", _DAMAGE), 2: ("中毒", "每回合开始时受到毒素伤害。", _DAMAGE),
    3: ("流血", "每回合开始时因伤口失去生命。", _DAMAGE), 4: ("诅咒", "每回合开始时受到暗影伤害。", _DAMAGE),
    5: ("感电", "每回合开始时受到雷电伤害。", _DAMAGE), 6: ("冻伤", "每回合开始时受到寒冰伤害。", _DAMAGE),
    7: ("眩晕", "无法行动。", _CONTROL), 8: ("沉默", "只能使用普通攻击。", _CONTROL),
    9: ("沉睡", "无法行动，受到伤害后醒来。", _CONTROL), 10: ("石化", "化为石像，无法行动。", _CONTROL),
    FROZEN_STATUS: ("冰冻", "被寒冰封住，无法行动。", _CONTROL), 12: ("嘲讽", "只能攻击嘲讽者。", _CONTROL),
    13: ("混乱", "不分敌我地攻击。", _CONTROL), 14: ("禁疗", "无法恢复生命。", _CONTROL),
    17: ("护盾", "受到的伤害先由护盾吸收。", _STATE), 18: ("再生", "每回合开始时恢复生命。", _STATE),
    19: ("无敌", "不受任何伤害。", _STATE), 20: ("免控", "不受控制效果影响。", _STATE),
    21: ("反击", "受到攻击后还击。", _STATE), 22: ("反伤", "把部分伤害返还给攻击者。", _STATE),
    23: ("吸血", "造成伤害时恢复生命。", _STATE), 24: ("复生", "阵亡后重新站起。", _STATE),
    25: ("潜行", "不会被选为单体目标。", _STATE), 26: ("追击", "击败目标后再次攻击。", _STATE),
    27: ("分担", "替队友承受部分伤害。", _STATE), 28: ("标记", "被优先选为目标。", _STATE),
    29: ("蓄力", "下一次技能的伤害提高。", _STATE),
    **{unused: ("0", "0", _STATE) for unused in (15, 16, 30, 31, 32, 33)},
}
_SHIFTED = "生命 攻击 防御 速度 爆伤 爆击 抗暴 闪避 命中 控制 抗控 伤害 免伤 治疗 受疗".split()
for _index, _name in enumerate(_SHIFTED):
    STATUSES[34 + 2 * _index] = (f"{_name}提升", f"{_name}属性得到提升。", _STATE)
    STATUSES[35 + 2 * _index] = (f"{_name}降低", f"{_name}属性被降低。", _STATE)


def _raised(name):
    return 34 + 2 * _SHIFTED.index(name)


class Buff(NamedTuple):
    """A buff that a skill leaves. Its effect has the id before its own; its icon and its look bear `number`."""
    id: int
    number: int
    word: str
    glyph: str
    kind: Kind
    ratio: int
    rounds: int
    status: int
    point: int
    good: bool = False


BURN = Buff(1030111, 1, "灼烧", "🔥", Kind.MAGIC, 2000, 2, 1, BODY)
POISON = Buff(1030211, 2, "中毒", "🧪", Kind.MAGIC, 1500, 3, 2, HEAD)
BLEED = Buff(1030311, 3, "流血", "🩸", Kind.PHYSICAL, 2000, 2, 3, BODY)
FREEZE = Buff(1033311, 4, "冰冻", "🧊", Kind.STUN, 0, 2, FROZEN_STATUS, FOOT)
STUN = Buff(1030511, 5, "眩晕", "💫", Kind.STUN, 0, 1, 7, HEAD)
SILENCE = Buff(1030611, 6, "沉默", "🤐", Kind.SILENCE, 0, 1, 8, HEAD)
SLOW = Buff(1030711, 7, "减速", "🐌", Kind.SPEED, -2000, 2, _raised("速度") + 1, FOOT)
SUNDER = Buff(1030811, 8, "破甲", "💔", Kind.DEFENCE, -3000, 2, _raised("防御") + 1, BODY)
WEAKEN = Buff(1030911, 9, "虚弱", "🥀", Kind.ATTACK, -1500, 2, _raised("攻击") + 1, HEAD)
MIGHT = Buff(1031011, 10, "强攻", "⚔", Kind.ATTACK, 2000, 3, _raised("攻击"), FOOT, good=True)
SHIELD = Buff(1031111, 11, "护盾", "🛡", Kind.SHIELD, 12000, 2, 17, BODY, good=True)
REGROWTH = Buff(1031211, 12, "再生", "💚", Kind.HEAL, 3000, 2, 18, FOOT, good=True)
BUFFS = (BURN, POISON, BLEED, FREEZE, STUN, SILENCE, SLOW, SUNDER, WEAKEN, MIGHT, SHIELD, REGROWTH)
BUFF_LOOKS = 3000
# The looks drawn in front of their figure stand beside it or round its feet; every other one is drawn behind it, so
# that a figure under any number of buffs is still seen.
IN_FRONT = (SILENCE, SLOW, SUNDER, WEAKEN)


class Bonus(NamedTuple):
    """A family of lasting bonuses. Effect and buff `base` + n raise the attribute by n percent."""
    base: int
    word: str
    glyph: str
    kind: Kind
    group: int


LIFE_BONUS = Bonus(101000, "生命", "❤", Kind.LIFE, 1)
ATTACK_BONUS = Bonus(103000, "攻击", "💪", Kind.ATTACK, 2)
DEFENCE_BONUS = Bonus(104000, "防御", "🧱", Kind.DEFENCE, 3)
SPEED_BONUS = Bonus(105000, "速度", "👟", Kind.SPEED, 4)
CRIT_BONUS = Bonus(100100, "爆伤", "🎯", Kind.CRIT_DAMAGE, 9)
BONUSES = (LIFE_BONUS, ATTACK_BONUS, DEFENCE_BONUS, SPEED_BONUS, CRIT_BONUS)
BONUS_STEPS = range(5, 51, 5)


def effect_rows():
    rows = {buff.id - 1: effect_row(buff.word, buff.kind, buff.ratio) for buff in BUFFS}
    for bonus in BONUSES:
        for percent in BONUS_STEPS:
            id = bonus.base + percent
            rows[id] = effect_row(f"{bonus.word}+{percent}%", bonus.kind, percent * 100, buff=id,
                                  of=OF_LIFE if bonus is LIFE_BONUS else OF_ATTACK)
    return rows


def tables():
    rows = {}
    for buff in BUFFS:
        side = 1 if buff.good else 2
        rows[buff.id] = (1, buff.word, side, buff.id // 100, buff.rounds, buff.number, 3, 1, f"#{buff.id - 1}", [],
                         [(BUFF_LOOKS + buff.number, 1 if buff in IN_FRONT else -1)], buff.point, 0,
                         int(buff is FREEZE), side, buff.status)
    for bonus in BONUSES:
        for id in (bonus.base + percent for percent in BONUS_STEPS):
            rows[id] = (0, bonus.word, 1, bonus.group, WHOLE_BATTLE, 0, 1, 0, f"#{id}", [], NO_PAIRS, 0, 0, 0, 0,
                        _raised(bonus.word))
    yield table("TAB_Buffer", """IsShow s_Show Flag Type LastTime BuffIcon CoexistType CoexistValue s_Script u_OverValue
        u_BuffEffect BuffPoint SceneEffectRound DeadFrozen Flagshow EffectShow""", rows)
    yield table("TAB_EffectShow", "s_EffectName s_Describe s_Type", STATUSES)
