"""The parts of random player names: every first part with every second."""
from itertools import product

from sheet import table

FIRST = """勇敢的 安静的 快乐的 迷糊的 机灵的 温柔的 倔强的 神秘的 早起的 贪睡的 追风的 逐月的 踏雪的 听雨的 摘星的 远行的 幸运的 骄傲的
    热心的 孤高的 湖畔 林间 山巅 云端 星夜 晨曦 暮色 霜原 赤砂 萤火 疾风 惊雷 烈焰 碧波 银月 金穗 见习 传奇 流浪 王牌""".split()
# "male/female" where the two differ
SECOND = """少年/少女 王子/公主 骑士/女骑士 剑客/女侠 巫师/女巫 猎人/女猎手 歌者/歌姬 舞者/舞姬 公子/千金 船长 旅人 诗人 学者 画师 工匠 信使
    园丁 厨师 药师 向导 守望者 探险家 训练家 收藏家 占星师""".split()


def tables():
    yield table("TAB_RandomName", "s_FirstName s_LastName s_GirlLastName",
                ((first, second.split("/")[0], second.split("/")[-1]) for first, second in product(FIRST, SECOND)))
