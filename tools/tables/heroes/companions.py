"""The support companion: her growth lines and the story that leads to her."""
from heroes.curves import through
from sheet import table
from heroes.skills import COMPANION_SKILL, FLAME_SKILL

COMPANION, NAME = 101, "涟歌"
GOLD, DATE_TICKET, SKILL_NOTE, OUTING_MAP, OUTING_SNACK, GIFT = 8001, 1033, 1034, 1035, 1036, 1037
TOP_LEVEL, TOP_REFINE_LEVEL = 70, 72
FIRST_CHAPTER_DROP, DAILY_DROP = 32001, 32006
# A second companion, got otherwise, with shorter lines.
FLAME, FLAME_NAME, FLAME_GIFT = 102, "焰翎", 1038
FLAME_TOP_LEVEL, FLAME_TOP_REFINE_LEVEL = 30, 32

CHAPTERS = [("湖心的歌声", "深夜的镜湖上，传来了只唱半首的歌。"), ("丢失的乐谱", "后半首歌被风吹散在了湖谷各处。"),
            ("雨中的排练", "没有听众的排练，被一场大雨打断了。"), ("怯场", "灯会就在今晚，主唱却不见了。"),
            ("万灯之夜", "整座湖谷都在等这首歌的结尾。")]
# A line is "speaker:text", or a choice "first/second". Group 0 plays when she joins.
STORIES = {
    1: ["旁白:夜里，镜湖上飘来一阵歌声，唱到一半忽然停了。", "我:是谁在那里？", "她:呀！我还以为这个时候不会有人来……",
        "唱得真好听/怎么不唱完呢", "她:我叫涟歌。这首歌是奶奶教的，可我只记得前半首。", "我:那我们一起把后半首找回来吧。",
        "旁白:水面泛起一圈涟漪，像是有人轻轻点了点头。"],
    2: ["旁白:第二天，你们来到了渡口的旧书摊。", "船夫:那份乐谱啊，十年前就被大风吹散喽。", "她:连一页都没有剩下吗？",
        "船夫:听说芦苇湾的水鸟，拿它垫了窝。", "这就去芦苇湾/先带些点心去换", "她:找到了！虽然沾满了羽毛，音符都还在！",
        "旁白:她把皱巴巴的乐谱抱在怀里，笑了一路。"],
    3: ["旁白:排练才刚开始，天就下起了大雨。", "她:最高的那个音，我怎么也唱不上去。", "我:你听，雨点正在替你打拍子呢。",
        "陪她一起淋雨/为她撑起荷叶", "她:唱上去了！原来不去想它，反而就唱上去了。", "旁白:雨停的时候，岸边多了一排听得入神的青蛙。"],
    4: ["旁白:灯会当晚，舞台上空无一人。", "船夫:那孩子躲在桥洞底下，谁叫也不出来。", "我:涟歌，大家都在等你。",
        "她:人太多了……要是唱错了，奶奶的歌就被我毁了。", "我:你第一次唱给我听的时候，也只有半首呀。",
        "就当只唱给我听/唱错了我陪你重来", "她:……嗯。那你要站在我看得见的地方。"],
    5: ["旁白:一万盏灯浮上湖面，歌声响了起来。", "船夫:就是这个调子，我有十年没听到了。", "她:我唱完了！从头到尾，一个音也没有少！",
        "我:整座湖谷都听见了。", "旁白:掌声久久不息，她的目光却只望着一个方向。"],
    0: ["旁白:灯会散去，湖边又安静了下来。", "旁白:有人在你的行囊旁等了很久。", "她:我想写一首自己的歌，写湖谷以外的地方。",
        "我:那条路可是很长的。", "她:正好呀。从今天起，你的每一场战斗都由我来应援！"],
}
# Name shown, portrait and side.
SPEAKERS = {"旁白": ("0", 0, 0), "她": (NAME, 1, 2), "我": ("我", 2, 1), "船夫": ("老船夫", 3, 2)}


def _story_rows():
    for group, lines in STORIES.items():
        background = 1 if group in (2, 3) else 2
        for number, line in enumerate(lines):
            speaker, spoken, text = line.partition(":")
            if not spoken:
                yield group, 2, *line.split("/"), *SPEAKERS["我"], background, 0
                continue
            seconds = 0 if group == 0 and number < 2 else 3 if len(text) < 16 else 4 if len(text) < 24 else 7
            yield group, 1, text, "", *SPEAKERS[speaker], background, seconds


def _level_rows():
    gold = through({1: 2000, 2: 5000, 6: 50000, 7: 60000, 10: 110000, 13: 190000, 69: 2400000})
    exp = through({1: 97, 2: 128, 6: 252, 7: 282, 10: 372, 13: 460, 70: 1834})
    life_gain = through({1: 576, 2: 756, 6: 1490, 7: 1555, 10: 1771, 13: 2008, 69: 6400})
    attack_gain = through({1: 64, 2: 84, 6: 164, 7: 172, 10: 196, 13: 223, 69: 711})
    attack = through({1: 100, 2: 180, 3: 285, 4: 425, 5: 600, 6: 811, 7: 1018, 10: 1696, 13: 2467, 25: 6700, 40: 14200,
                      55: 24400, 70: 37166})
    for level in range(1, TOP_LEVEL + 1):
        caps = (level // 7 + 1, 8 * level - 7, level + 2)
        odds = [(0, 0), (exp(level) // 2, 1), (exp(level) * 65 // 100, 50)]
        base = [(6, attack(level) * 9), (7, attack(level))]
        if level == TOP_LEVEL:
            yield COMPANION, level, [], [], *caps, [], odds, exp(level), [], base
        else:
            yield (COMPANION, level, (DATE_TICKET, 47 + level), [(GOLD, gold(level))], *caps,
                   (8, 12) if level < 10 else (16, 24), odds, exp(level), [(6, life_gain(level)), (7, attack_gain(level))], base)


def _flame_level_rows():
    for level in range(1, FLAME_TOP_LEVEL + 1):
        caps = (min(1 + (level - 1) // 3, 10), 6 * level - 5, min(level + 2, FLAME_TOP_REFINE_LEVEL))
        odds = [(0, 0), (48, 1), (63, 50)]
        base = [(6, 800 * level + 40 * level * level), (8, 80 * level + 4 * level * level)]
        if level == FLAME_TOP_LEVEL:
            yield FLAME, level, [], [], *caps, [], odds, 80 + 30 * level, [], base
        else:
            yield (FLAME, level, (DATE_TICKET, 30 + level), [(GOLD, 2500 * level)], *caps, (8, 12), odds,
                   80 + 30 * level, [(6, 500 + 20 * level), (8, 50 + 3 * level)], base)


def _flame_refine_rows():
    gains = [(11, 30), (10, 30), (8, 120), (6, 900)]
    for level in range(FLAME_TOP_REFINE_LEVEL + 1):
        cost = (((OUTING_MAP, 1 + level // 8), [(OUTING_SNACK, 4 + level)]) if level < FLAME_TOP_REFINE_LEVEL
                else ([], []))
        yield FLAME, level, *cost, gains[(level - 1) % 4] if level else []


def _refine_rows():
    gains = [(5, 3), (11, 30), (10, 30), (105, 30), (103, 30), (106, 30)]
    for level in range(TOP_REFINE_LEVEL + 1):
        count = level // 6 + 1
        cost = ((OUTING_MAP, count), [(OUTING_SNACK, 4 * count)]) if level < TOP_REFINE_LEVEL else ([], [])
        yield COMPANION, level, *cost, gains[level % 6] if level else []


def tables():
    yield table("TAB_Hearten", "s_Name Quality Icon DrawingID Skill HolySeal s_Des s_TypeDes EffcetId s_Open",
                {COMPANION: (NAME, 4, 1, 1, COMPANION_SKILL, GIFT,
                             "住在镜湖里的人鱼歌手，胆子很小，嗓门却很亮。只要她的歌声还在，同伴们就总能再站起来。",
                             "今天想听哪一首歌？|别怕，我一直在你身后唱着呢。", 91, "完成应援剧情"),
                 FLAME: (FLAME_NAME, 5, 2, 2, FLAME_SKILL, FLAME_GIFT,
                         "守着火山口的小凤凰，脾气急，心却软。她的火光落在哪里，敌人就在哪里倒下。",
                         "别挡着我，我来烧出一条路！|哼，才、才不是为了保护你呢。|今天的火也很旺！", 92, "在商店中购买")})
    yield table("TAB_HeartenLevel", """HeartenID Lv u_Material u_Consume MaxSkillLv MaxSealNumber MaxRefineLv u_GrowUp
        u_Odds Exp u_GrowUpAttribute u_Attribute""",
                dict(enumerate(_level_rows(), 10001)) | dict(enumerate(_flame_level_rows(), 10201)))
    yield table("TAB_HeartenRefine", "HeartenID Lv u_Material u_Consume u_Attribute",
                dict(enumerate(_refine_rows(), 1)) | dict(enumerate(_flame_refine_rows(), 201)))
    gold = [90000, 190000, 340000, 530000, 780000, 1070000, 1420000, 1810000, 2260000, 2750000, 3300000]
    yield table("TAB_HeartenSkill", "GroupID Level u_Material u_Consume",
                {block * 10000 + level: (COMPANION_SKILL if block == 1 else FLAME_SKILL, level, (SKILL_NOTE, 15 + 5 * level),
                                         [(GOLD, price)])
                 for block in range(1, 6) for level, price in enumerate(gold, 1)})
    yield table("TAB_HeartenOpen", "s_StoryName s_StorySummary Level FirstCLear DailyGift",
                ((*chapter, 50 + 10 * n, FIRST_CHAPTER_DROP + n, DAILY_DROP) for n, chapter in enumerate(CHAPTERS)))
    yield table("TAB_HeartenStory", "StoryGroup Type s_Des1 s_Des2 s_RoleName RoleDrawing DrawingDir Background AutoTime",
                _story_rows())
