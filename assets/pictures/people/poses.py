"""The batsman's still poses. He stands on the match's ground, at x 0."""

from dataclasses import replace

from .skeleton import Foot, Pose

PROUD = Pose(
    hips=(0, 780, 0), lean=-2, bow=0, turn=0, look=0, nod=4,
    front_foot=Foot(-108, 30, 40), back_foot=Foot(108, 30, -40),
    grip=(104, 600, -14), swing=-106, tilt=-8, front_elbow=(-1, 0, 0), back_elbow=(0.5, 1, 0),
    front_hand=(-68, 776, 50),
)
AT_EASE = replace(PROUD, lean=0, grip=(100, 830, 20), swing=10, front_hand=(-100, 810, 20))
BAT_RAISED = Pose(
    hips=(0, 780, 0), lean=-4, bow=0, turn=0, look=0, nod=7,
    front_foot=Foot(-100, 30, 40), back_foot=Foot(100, 30, -40),
    grip=(-164, 372, 20), swing=-176, tilt=0, front_elbow=(-1, 0.6, 0), back_elbow=(1, 0.6, 0),
    back_hand=(152, 412, 20),
)
DIVE = Pose(
    hips=(375, 975, 0), lean=-76, bow=0, turn=-60, look=-50, nod=-2,
    front_foot=Foot(40, 20, -90, 100, 70), back_foot=Foot(110, -20, -90, 150, 255),
    grip=(820, 1005, 20), swing=70, tilt=0, front_elbow=(-0.6, 1, 0.3), back_elbow=(0, 1, 0),
    front_hand=(650, 1085, 120),
)
