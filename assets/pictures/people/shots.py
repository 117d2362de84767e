"""The stance, the tap of the bat and the thirteen shots, as key poses in the match room."""

from dataclasses import dataclass

from .gear import SWEET_SPOT
from .skeleton import Foot, Pose, Vec, bat_direction

STANCE = Pose(
    hips=(622, 812, -35), lean=16, bow=22, turn=10, look=55, nod=2,
    front_foot=Foot(470, 0, 50), back_foot=Foot(690, 10, 15),
    grip=(626, 860, 75), swing=23, tilt=0, front_elbow=(-1, 0.3, 0), back_elbow=(1, -0.2, 0),
)
IDLE_TAP = {7: dict(hips=(621, 806, -35), lean=14, nod=-2, grip=(622, 806, 85), swing=27)}

BACKLIFT = dict(grip=(690, 745, 90), swing=125, turn=0, front_elbow=(-0.6, 0.8, 0.6), back_elbow=(1, -0.1, -0.2))
HIGH_BACKLIFT = dict(BACKLIFT, grip=(715, 665, 80), swing=160, back_elbow=(1, 0.6, 0))
HIGH_ELBOW = dict(front_elbow=(-1, -0.9, 0), back_elbow=(0.4, 1, 0.4))
ELBOWS_DOWN = dict(front_elbow=(-0.4, 1, -0.2), back_elbow=(0, 1, 0.5))
KNEELING = dict(front_foot=Foot(405, -10, 85), back_foot=Foot(750, 25, 90, 75))


@dataclass(frozen=True)
class Shot:
    ball: tuple  # where the ball enters, bounces (or None), is hit and leaves
    contact: int  # the frame on which it is hit
    keys: dict

    @property
    def hit(self):
        return self.ball[2]

    def aimed_keys(self):
        """The keys, with the hands placed on the contact frame so that the sweet spot meets the ball. That key
        gives only how near us the hands are, as `depth`."""
        key = dict(self.keys[self.contact])
        grip = Vec(*self.hit) - bat_direction(key["swing"], key["tilt"]) * SWEET_SPOT
        key["grip"] = (grip.x, grip.y, key.pop("depth"))
        return {**self.keys, self.contact: key}


SHOTS = {
    "back_foot_drive": Shot(((-30, 1123), (197, 1228), (394, 797), (-30, 748)), 6, {
        2: dict(BACKLIFT, hips=(640, 796, -30), back_foot=Foot(705, 25, 25)),
        4: dict(hips=(640, 786, -20), bow=14, grip=(630, 680, 100), swing=100, front_foot=Foot(530, 0, 55, 25)),
        5: dict(HIGH_ELBOW, grip=(530, 680, 100), swing=35, turn=10),
        6: dict(hips=(630, 778, -10), lean=9, turn=20, depth=60, swing=-12, tilt=10, nod=8, look=60),
        9: dict(grip=(420, 606, 50), swing=-34, turn=30, lean=6, nod=0, front_foot=Foot(530, 0, 55, 35),
                front_elbow=(-0.6, -1, 0.2)),
        13: dict(grip=(420, 610, 45), swing=-38, tilt=18, lean=4, nod=-4),
    }),
    "back_away_cut": Shot(((-30, 1098), (221, 1257), (610, 631), (-30, 501)), 7, {
        2: dict(BACKLIFT, hips=(650, 800, -50), lean=6, back_foot=Foot(712, -40, 10)),
        4: dict(HIGH_BACKLIFT, hips=(662, 812, -70), lean=-6, bow=10, grip=(790, 630, 20), swing=150,
                front_foot=Foot(490, -50, 55)),
        5: dict(grip=(820, 650, 50), swing=100, tilt=30),
        6: dict(ELBOWS_DOWN, grip=(810, 690, 100), swing=0, tilt=52, lean=-12),
        7: dict(depth=130, swing=-116, tilt=40, lean=-18, turn=20, nod=-10),
        10: dict(grip=(590, 620, 70), swing=-132, tilt=18, turn=45, lean=-16, front_elbow=(-0.6, 1, 0)),
        15: dict(grip=(545, 590, 20), swing=-146, tilt=14, turn=55, lean=-13, nod=-16),
    }),
    "front_foot_guide": Shot(((-30, 1093), (250, 1191), (483, 995), (-30, 995)), 8, {
        3: dict(BACKLIFT, hips=(610, 812, -30), grip=(650, 760, 90), swing=118),
        6: dict(hips=(585, 832, -20), lean=20, grip=(540, 790, 105), swing=66, front_foot=Foot(385, 15, 70)),
        8: dict(HIGH_ELBOW, hips=(570, 842, -15), lean=24, turn=15, nod=16, depth=90, swing=24, tilt=8,
                back_foot=Foot(690, 10, 45, 25)),
        14: dict(hips=(558, 846, -15), grip=(372, 790, 80), swing=14, tilt=14, turn=22, lean=26, nod=12),
    }),
    "full_cover_drive": Shot(((-30, 1181), None, (400, 1000), (-30, 755)), 4, {
        2: dict(BACKLIFT, hips=(590, 826, -20), lean=20, grip=(640, 740, 100), swing=120),
        3: dict(hips=(560, 850, -10), grip=(525, 810, 115), swing=62, front_foot=Foot(335, 25, 75)),
        4: dict(HIGH_ELBOW, hips=(540, 864, 0), lean=22, turn=20, nod=14, depth=100, swing=8, tilt=8,
                back_foot=Foot(690, 10, 55, 35)),
        6: dict(grip=(350, 720, 90), swing=-45, tilt=48, turn=45, lean=18, bow=14, nod=6),
        7: dict(ELBOWS_DOWN, grip=(325, 660, 60), swing=-150, tilt=48),
        9: dict(grip=(335, 610, 20), swing=-200, tilt=0, turn=65, lean=12, nod=-2),
        14: dict(hips=(525, 900, 0), grip=(360, 600, -30), swing=-236, turn=68, lean=8, bow=6, nod=-5,
                 front_elbow=(-0.6, 1, -0.4), back_foot=Foot(690, 10, 85, 62)),
    }),
    "hook": Shot(((-30, 858), (411, 1233), (827, 484), (1566, 128)), 7, {
        2: dict(HIGH_BACKLIFT, hips=(645, 796, -20), lean=4, bow=12, nod=-6, back_foot=Foot(690, 25, 20)),
        3: dict(grip=(700, 650, 120), swing=70, tilt=45, turn=20),
        4: dict(ELBOWS_DOWN, grip=(530, 610, 100), swing=-80, tilt=30, turn=60, lean=-4, bow=4),
        5: dict(grip=(500, 560, -40), swing=-135, tilt=-25, turn=105, look=90, front_foot=Foot(480, -30, 90, 20)),
        7: dict(hips=(632, 790, -10), depth=-110, swing=-218, tilt=-44, turn=165, look=140, lean=6, nod=-12,
                back_foot=Foot(690, 25, 170), front_foot=Foot(480, -30, 150, 20), front_elbow=(1, 0.6, 0),
                back_elbow=(-1, 0.6, 0)),
        10: dict(grip=(790, 580, -90), swing=-222, tilt=-20, turn=195, look=235, lean=6,
                 back_foot=Foot(690, 25, 230), front_foot=Foot(480, -30, 225, 25)),
        15: dict(hips=(612, 802, -10), grip=(760, 545, -60), swing=-206, tilt=-22, turn=215, look=265, lean=15,
                 nod=-22, front_foot=Foot(480, -30, 232, 45)),
    }),
    "late_cut": Shot(((-30, 961), (456, 1159), (595, 969), (-30, 998)), 6, {
        2: dict(HIGH_BACKLIFT, hips=(640, 806, -25)),
        4: dict(hips=(650, 826, 0), lean=4, bow=28, grip=(725, 720, 130), swing=110, tilt=20,
                back_foot=Foot(742, 70, -30)),
        6: dict(hips=(645, 838, 15), bow=32, lean=2, look=35, nod=14, depth=215, swing=-24, tilt=34,
                front_foot=Foot(470, 0, 55, 20), front_elbow=(-1, 0.5, 0), back_elbow=(1, 0.5, 0)),
        9: dict(grip=(670, 870, 190), swing=-46, tilt=22, nod=12, lean=0),
        14: dict(grip=(655, 866, 170), swing=-58, tilt=12, lean=-3, turn=0, nod=8),
    }),
    "off_drive": Shot(((-30, 1205), None, (429, 1022), (-30, 763)), 6, {
        2: dict(BACKLIFT, hips=(612, 810, -30)),
        4: dict(hips=(585, 830, -20), lean=20, grip=(615, 750, 100), swing=115, front_foot=Foot(355, 10, 75)),
        5: dict(grip=(510, 810, 105), swing=58),
        6: dict(HIGH_ELBOW, hips=(558, 848, -10), lean=25, turn=20, nod=16, depth=85, swing=12, tilt=0,
                back_foot=Foot(690, 10, 55, 30)),
        9: dict(grip=(342, 740, 60), swing=-12, tilt=10, turn=28, lean=19, bow=14, nod=6, front_elbow=(-0.8, -1, 0.2)),
        14: dict(hips=(548, 850, -10), grip=(332, 716, 45), swing=-18, tilt=14, turn=24, lean=13, nod=0,
                 back_foot=Foot(690, 10, 60, 42)),
    }),
    "off_side_slash": Shot(((-30, 1154), (143, 1227), (363, 773), (-30, 577)), 7, {
        3: dict(HIGH_BACKLIFT, hips=(625, 806, -25), lean=8),
        5: dict(hips=(605, 822, -10), grip=(670, 730, 130), swing=80, tilt=35, front_foot=Foot(420, 30, 60)),
        6: dict(ELBOWS_DOWN, grip=(600, 790, 180), swing=-10, tilt=50, turn=20),
        7: dict(hips=(595, 826, -5), depth=190, swing=-80, tilt=46, turn=35, lean=4, bow=20, nod=6,
                back_foot=Foot(690, 10, 50, 20)),
        10: dict(grip=(410, 630, 60), swing=-160, tilt=10, turn=60, lean=4, bow=8, nod=-4),
        15: dict(hips=(580, 816, -5), grip=(430, 530, -30), swing=-238, tilt=0, turn=68, lean=-4, nod=-10,
                 front_elbow=(-1, 0.6, -0.5), back_elbow=(-0.5, 1, 0.3), back_foot=Foot(690, 10, 60, 42)),
    }),
    "on_side_chip": Shot(((-30, 853), None, (615, 1112), (1566, 737)), 6, {
        3: dict(BACKLIFT, hips=(625, 822, -30), grip=(670, 770, 90), swing=122),
        6: dict(hips=(615, 880, -30), lean=30, bow=36, turn=30, nod=18, depth=100, swing=26, tilt=28,
                front_foot=Foot(430, -25, 60), front_elbow=(-1, -0.2, 0), back_elbow=(1, 0.3, 0.3)),
        7: dict(grip=(470, 900, 80), swing=-12, tilt=20),
        9: dict(ELBOWS_DOWN, hips=(595, 826, -30), grip=(440, 790, 20), swing=-80, tilt=42, turn=60, lean=16,
                bow=12, nod=0, look=60, back_foot=Foot(690, 10, 55, 30)),
        15: dict(hips=(575, 800, -30), grip=(405, 650, -30), swing=-158, tilt=10, turn=70, lean=6, bow=0,
                 nod=-12, back_foot=Foot(690, 10, 62, 45)),
    }),
    "on_side_slog": Shot(((-30, 936), (567, 1174), (678, 979), (1566, 376)), 5, {
        2: dict(HIGH_BACKLIFT, hips=(625, 812, -30), lean=6),
        4: dict(hips=(612, 836, -30), grip=(660, 770, 110), swing=85, turn=15, front_foot=Foot(400, -40, 80)),
        5: dict(ELBOWS_DOWN, hips=(602, 842, -30), depth=135, swing=36, tilt=25, turn=30, lean=8, nod=14,
                back_foot=Foot(690, 10, 55, 25)),
        7: dict(grip=(430, 730, 40), swing=-95, tilt=-45, turn=70, lean=0, bow=8, nod=0),
        10: dict(grip=(450, 570, -60), swing=-200, tilt=-10, turn=100, lean=-12, bow=0, look=85, nod=-16,
                 back_foot=Foot(690, 10, 85, 50)),
        15: dict(hips=(575, 832, -30), grip=(520, 490, -90), swing=-250, tilt=0, turn=122, lean=-17, nod=-24,
                 front_elbow=(-1, 0, -0.5), back_elbow=(-1, 0.5, 0.2)),
    }),
    "pull": Shot(((-30, 1031), (468, 1215), (878, 720), (1566, 720)), 6, {
        2: dict(HIGH_BACKLIFT, hips=(645, 808, -20), lean=6, bow=14, back_foot=Foot(725, 25, 20)),
        3: dict(ELBOWS_DOWN, grip=(630, 740, 160), swing=-10, tilt=52, turn=35),
        4: dict(grip=(480, 720, 40), swing=-95, tilt=-30, turn=85, bow=4, look=85, front_foot=Foot(505, -30, 90)),
        5: dict(grip=(600, 690, -170), swing=-190, tilt=-50, turn=135, look=125, lean=0),
        6: dict(hips=(640, 812, -10), depth=-120, swing=-268, tilt=-52, turn=185, look=215, lean=-4,
                back_foot=Foot(725, 25, 190), front_foot=Foot(505, -30, 170, 20), front_elbow=(0.6, 1, 0),
                back_elbow=(-0.6, 1, 0)),
        9: dict(grip=(830, 700, -90), swing=-274, tilt=-20, turn=205, look=245, back_foot=Foot(725, 25, 228)),
        14: dict(grip=(850, 672, -50), swing=-256, tilt=0, turn=215, look=270, lean=2, nod=-2,
                 front_foot=Foot(505, -30, 230, 35)),
    }),
    "sweep": Shot(((-30, 971), (417, 1206), (661, 958), (1566, 988)), 6, {
        2: dict(HIGH_BACKLIFT, hips=(615, 830, -25), back_foot=Foot(750, 25, 30)),
        4: dict(KNEELING, hips=(600, 920, -10), lean=22, bow=18, grip=(620, 790, 120), swing=125, turn=20),
        6: dict(ELBOWS_DOWN, hips=(595, 950, 0), lean=30, turn=35, nod=16, depth=190, swing=84, tilt=36),
        8: dict(grip=(440, 960, 170), swing=-30, tilt=50, turn=55),
        10: dict(grip=(425, 950, 110), swing=-74, tilt=46, turn=62, bow=10),
        14: dict(grip=(405, 895, 50), swing=-106, tilt=50, turn=68, lean=16, look=80, nod=8),
    }),
    "slog_sweep": Shot(((-30, 937), (417, 1206), (666, 958), (1566, 990)), 6, {
        2: dict(HIGH_BACKLIFT, hips=(615, 826, -25), lean=8, back_foot=Foot(750, 25, 30)),
        4: dict(KNEELING, hips=(600, 915, -10), lean=12, bow=14, grip=(680, 740, 100), swing=140, turn=10),
        6: dict(ELBOWS_DOWN, hips=(595, 950, 0), lean=16, turn=30, nod=12, depth=190, swing=64, tilt=36),
        8: dict(grip=(420, 860, 80), swing=-85, tilt=48, turn=60, lean=10, bow=4, nod=0),
        11: dict(grip=(410, 710, -20), swing=-185, tilt=0, turn=72, lean=-2, nod=-14, look=60),
        16: dict(grip=(465, 640, -60), swing=-244, turn=74, lean=-9, bow=0, nod=-20, front_elbow=(-1, 0.5, -0.5),
                 back_elbow=(-0.6, 1, 0.2)),
    }),
}
