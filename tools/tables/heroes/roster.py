"""The cast: every hero, with the look, element and fighting style that its rows and pictures are made from."""
from typing import NamedTuple

SCIENCE, MAGIC, FIGHTING, GOD, DEMON = RACES = range(1, 6)
WARRIOR, MAGE, TANK, SUPPORT = JOBS = range(1, 5)
RACE_NAMES = dict(zip(RACES, "科学 魔法 格斗 神圣 恶魔".split()))
JOB_NAMES = dict(zip(JOBS, "战士 法师 坦克 辅助".split()))


class Element(NamedTuple):
    number: int
    name: str
    words: tuple  # what its skills are named after: normal attack, first skill, ultimate
    glyph: str
    light: str
    dark: str


FIRE = Element(1, "火", ("火花", "烈焰", "焚天"), "🔥", "#ffb35c", "#c2361b")
FROST = Element(2, "冰", ("霜针", "寒霜", "极冬"), "❄", "#b5ecff", "#2a72c4")
THUNDER = Element(3, "雷", ("电弧", "奔雷", "万钧"), "⚡", "#ffe97a", "#5a4bc8")
NATURE = Element(4, "木", ("飞叶", "荆棘", "森罗"), "🍃", "#bdf08a", "#2a8445")
EARTH = Element(5, "土", ("碎石", "磐岩", "山崩"), "🪨", "#efcd94", "#8a5528")
WIND = Element(6, "风", ("轻风", "疾风", "苍岚"), "🌪", "#bdf7e4", "#1c8f8a")
LIGHT = Element(7, "光", ("微光", "晨曦", "天耀"), "✨", "#fff4c2", "#d9921a")
SHADOW = Element(8, "暗", ("影袭", "幽影", "永夜"), "🌑", "#cfa2f5", "#41206e")
ELEMENTS = (FIRE, FROST, THUNDER, NATURE, EARTH, WIND, LIGHT, SHADOW)

STAR_LEVEL_CAPS = dict(enumerate((40, 50, 60, 80, 100, 145, 165, 185, 205, 255, 280, 310, 340), 1))
TOP_STAR = max(STAR_LEVEL_CAPS)


def quality_of_star(star):
    return 1 if star <= 2 else min(star - 1, 4) if star <= 5 else 5


class Hero(NamedTuple):
    """The id is the race, the job and the first star, then a serial. `moves` names the first skill and the ultimate."""
    id: int
    name: str
    glyph: str
    element: Element
    moves: str
    sex: str
    weapon: str
    origin: str
    story: str

    race = property(lambda self: self.id // 10000)
    job = property(lambda self: self.id // 1000 % 10)
    star = property(lambda self: self.id // 100 % 10)
    shape = property(lambda self: self.id * 10 + 1)
    shard = property(lambda self: 1600000 + self.id)
    skill_slots = property(lambda self: max(2, self.star - 1))

    @property
    def top_star(self):
        return 5 if self.id == 14404 else {4: 9, 5: TOP_STAR}.get(self.star, self.star)

    def skill_group(self, slot):
        """Slot 0 is the normal attack."""
        return self.id * 10 + slot


def _hero(id, name, glyph, element, moves, facts, story):
    return Hero(id, name, glyph, element, moves, *facts.split(), story)


HEROES = sorted([
    _hero(12101, "电火虫", "🐛", THUNDER, "bolt", "未知 静电触角 齿轮镇",
          "住在路灯罩里的小虫，靠偷吃电流长大。哪条街的灯忽明忽暗，多半是它在打饱嗝。"),
    _hero(11202, "扳手鼠", "🐀", WIND, "strike", "雄 小扳手 齿轮镇",
          "修理铺里最勤快的学徒，能从一堆废铁里拼出一辆小车。只是每次装完，总会多出两颗螺丝。"),
    _hero(13303, "铁钳蟹", "🦀", FROST, "strike", "雄 液压巨钳 锈锚港",
          "在码头搬了十年货，钳子换过七回。它认定直路都是弯路，所以从不正着走。"),
    _hero(11407, "雷轮豹", "🐆", THUNDER, "flurry pierce", "雌 磁轨利爪 齿轮镇",
          "湖谷最快的信使，脚下的磁轮一转就是十里。据说她送的信，有时比寄信人的念头到得还早。"),
    _hero(12408, "棱镜鹦", "🦜", FIRE, "lob storm", "雌 聚光棱镜 观星台",
          "在观星台旁听了三年，把所有公式都背了下来。虽然一条也不懂，点火的本事却是真的。"),
    _hero(14404, "药剂獭", "🦦", NATURE, "mend bloom", "雄 试管背包 芦苇湾",
          "漂在水面上做实验的药师，肚皮就是工作台。他的药很灵，味道也同样令人难忘。"),
    _hero(14406, "信标蜂", "🐝", THUNDER, "rally bloom", "雌 导航天线 齿轮镇",
          "用舞步发电报的领航员。再浓的雾里，只要听见嗡嗡声，队伍就不会走散。"),
    _hero(13101, "螺壳蜗", "🐌", EARTH, "strike", "未知 合金螺壳 芦苇湾",
          "背着一间全自动的小屋四处旅行。出发已经三年，如今还能望见自家的门牌。"),
    _hero(11513, "钢牙暴龙", "🦖", FIRE, "sweep quake", "雄 熔炉之颚 化石峡",
          "工匠们给一副古老的骨架装上了锅炉，它便醒了过来。至今仍在寻找一把够长的痒痒挠。"),
    _hero(12516, "深潜博士", "🐙", FROST, "chain storm", "雄 八联冷凝枪 镜湖深处",
          "能同时写八篇论文的学者。为了测量镜湖的深度，他把整片湖冻成了一把尺子。"),
    _hero(13509, "堡垒犀", "🦏", EARTH, "pierce aegis", "雄 攻城钻角 化石峡",
          "原是开凿隧道的工头，塌方那天独自顶住了整座山。从此大家都习惯站在他身后。"),
    _hero(14511, "声呐海豚", "🐬", FROST, "mend bloom", "雌 回声竖琴 镜湖深处",
          "她的歌声能照见藏在身体里的伤。每逢满月，湖边总坐满了假装生病的听众。"),
    _hero(22203, "泡泡蛙", "🐸", FROST, "lob", "雄 荷叶法杖 芦苇湾",
          "只学会了一个咒语的见习法师。他坚信把一个泡泡吹上一万遍，也能成为传说。"),
    _hero(21301, "荆棘猬", "🦔", NATURE, "sweep", "雄 魔藤尖刺 萤火森林",
          "在魔法果园里打了个滚，从此背上四季开花。他很想被人抱一抱，可惜没人敢。"),
    _hero(23302, "苔甲龟", "🐢", NATURE, "guard", "雌 符文龟甲 萤火森林",
          "龟甲上刻着一部失传的咒语书。她自己看不见，只好请每一位路人念上一行。"),
    _hero(21407, "月影猫", "🐈", SHADOW, "flurry pierce", "雌 月牙双刃 星灯学院",
          "学院图书馆的夜间管理员，能从一道影子跳进另一道。逾期不还书的人都见过她。"),
    _hero(22408, "焰尾狐", "🦊", FIRE, "bolt storm", "雌 狐火灯笼 红叶坡",
          "尾巴尖上挑着一盏不灭的灯。她爱捉弄赶夜路的人，却总会把他们送到家门口。"),
    _hero(24406, "花语兔", "🐇", NATURE, "mend bloom", "雌 铃兰花束 萤火森林",
          "长耳朵听得见种子发芽的声音。她走过的战场，第二年都会变成花田。"),
    _hero(21510, "霜牙狼", "🐺", FROST, "strike sweep", "雄 冰晶獠牙 白桦雪原",
          "雪原狼群的首领，一声长嚎能唤来初雪。他独自南下，是为了找回走失的冬天。"),
    _hero(22512, "星咒鸮", "🦉", THUNDER, "chain storm", "雄 星图卷轴 星灯学院",
          "星灯学院的老院长，给每一道闪电都起了名字。白天的课，他一律让学生自习。"),
    _hero(23509, "冰川猛犸", "🦣", FROST, "sweep aegis", "雄 万年冰牙 白桦雪原",
          "在冰川里睡了一万年，醒来时朋友都成了传说。于是他决定，要保护好每一位新朋友。"),
    _hero(24511, "幻梦蝶", "🦋", WIND, "rally bloom", "雌 梦境鳞粉 萤火森林",
          "往返于众生梦境的旅人。她把噩梦收进茧里，再织成清晨的第一阵风。"),
    _hero(32202, "气功鸭", "🦆", WIND, "bolt", "雄 一根芦苇 竹影道场",
          "在道场的池塘里偷学了半套掌法。水面上气定神闲，水面下两脚蹬得飞快。"),
    _hero(34303, "铜锣犬", "🐕", EARTH, "rally", "雄 祖传铜锣 竹影道场",
          "擂台边嗓门最大的助威者。他从没赢过比赛，可他支持的一方也从没输过气势。"),
    _hero(31406, "烈拳袋鼠", "🦘", FIRE, "flurry quake", "雌 赤红拳套 红叶坡",
          "连续三届的草原拳王，口袋里装满了奖牌和糖果。听说有人要去冒险，她第一个报了名。"),
    _hero(33405, "撼地野猪", "🐗", EARTH, "pierce quake", "雄 玄铁獠牙 化石峡",
          "一生只练一招，就是向前冲。湖谷里有一半的山路，都是他没刹住脚留下的。"),
    _hero(32407, "云手灵猴", "🐒", WIND, "chain storm", "雄 流云长棍 竹影道场",
          "在山顶和云彩推了十年手，悟出隔空打物的功夫。目前主要用来摘桃子。"),
    _hero(31512, "啸山虎", "🐅", WIND, "sweep pierce", "雄 裂风虎爪 虎啸岭",
          "虎啸岭的山主，出拳之前必先报上姓名。对手往往还没听完，就被风吹下了山。"),
    _hero(31513, "破晓斗鸡", "🐓", FIRE, "flurry sweep", "雄 金距短刀 红叶坡",
          "他相信太阳是被自己叫起来的，所以从不敢睡懒觉。那套连环腿，也是每天黎明练成的。"),
    _hero(31514, "惊雷战鹰", "🦅", THUNDER, "pierce quake", "雌 雷纹铁翼 虎啸岭",
          "在雷暴中心筑巢的武者。她只出一招，雷声传到时，胜负早已分明。"),
    _hero(32515, "灵蛇宗师", "🐍", NATURE, "lob storm", "雌 青竹软剑 竹影道场",
          "没有手脚，却开创了十八路拳法。弟子们至今也没弄清，她是怎么示范的。"),
    _hero(33515, "不动熊猫", "🐼", EARTH, "guard quake", "雄 千年竹杖 竹影道场",
          "道场的掌门，坐下以后谁也推不动。有人说那是至高的心法，有人说他只是睡着了。"),
    _hero(34516, "茶道水牛", "🐃", NATURE, "mend aegis", "雄 紫砂大壶 芦苇湾",
          "退隐的老拳师，在渡口摆了个茶摊。多大的伤、多深的仇，喝完三碗也就好了。"),
    _hero(44403, "祈愿白鸽", "🕊", LIGHT, "mend bloom", "雌 橄榄枝 云上神殿",
          "负责把人间的愿望送上神殿。遇到小一些的愿望，她就在半路上自己帮忙实现了。"),
    _hero(43401, "云绒羊", "🐏", WIND, "guard aegis", "雄 黄金弯角 云上神殿",
          "神殿的守门者，一身绒毛是真正的云。再重的拳头打上去，也只会下一阵小雨。"),
    _hero(41501, "曜日狮王", "🦁", LIGHT, "sweep quake", "雄 日轮圣剑 日冕高原",
          "鬃毛里藏着正午的太阳。长夜降临湖谷的那一年，他在山顶站了整整一个冬天。"),
    _hero(42502, "天穹苍龙", "🐉", THUNDER, "chain storm", "未知 行雨宝珠 云上神殿",
          "掌管湖谷风雨的古龙，镜湖是它落下的一滴墨。它很少动怒，因为收拾起来太麻烦。"),
    _hero(44505, "虹光独角兽", "🦄", LIGHT, "mend bloom", "雌 虹晶之角 日冕高原",
          "只在雨后现身的圣兽，蹄印连起来便是彩虹。被她注视过的伤口，连疤也不会留下。"),
    _hero(52401, "夜啼蝠", "🦇", SHADOW, "bolt storm", "雄 破音魔笛 回声洞窟",
          "立志成为歌唱家的小恶魔。听众总是当场晕倒，他把这理解为感动。"),
    _hero(51402, "赤砂蝎", "🦂", FIRE, "strike pierce", "雌 熔毒尾针 焦土荒漠",
          "荒漠里的赏金猎手，收费按步数计算。迄今为止，还没有目标逃出过七步。"),
    _hero(52510, "织夜魔蛛", "🕷", SHADOW, "lob storm", "雌 暗丝纺锤 回声洞窟",
          "每天傍晚把夜幕织好挂上天空。那些星星，是她懒得修补的破洞。"),
    _hero(52511, "深渊海魔", "🦑", SHADOW, "chain storm", "未知 沉船铁锚 无光海沟",
          "沉睡在湖底裂缝里的古老存在。它收藏了三百艘沉船，正缺一位肯听它讲解的客人。"),
    _hero(53503, "冥河巨鳄", "🐊", EARTH, "strike aegis", "雄 黑曜鳞甲 无光海沟",
          "冥河上唯一的渡船，其实是他的后背。他流泪并非伪善，只是舍不得每一位乘客。"),
    _hero(54506, "百目孔雀", "🦚", SHADOW, "rally bloom", "雄 百目羽扇 暮色王庭",
          "暮色王庭的军师，每一根尾羽都望着一种未来。他选择加入你，却不肯说看见了什么。"),
])
BY_ID = {hero.id: hero for hero in HEROES}
