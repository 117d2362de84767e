"""Every button. A blank one gets its label from the game, in black."""

from . import icons
from .furniture import DANGER, DORMANT, QUIET, add_button, add_round_button

BLANK = {
    "spr_btn_yellow_sm": (400, 108),  # next hint, got it
    "spr_btn_yellow_md": (560, 112),  # play this card, retire hurt, links, take card, awesome, show rating
    "spr_btn_start_game": (500, 112),  # the mode choice
    "spr_btn_iap_buy": (450, 112),
    "spr_btn_summary_next": (498, 120),
    "spr_btn_summary_share": (210, 120),
    "spr_btn_new_career": (668, 120),
    "spr_btn_create_char_enabled": (700, 124),
}
for name, size in BLANK.items():
    add_button(name, *size)
# The enabled picture fills this one from the left as the steps are done.
add_button("spr_btn_create_char", *BLANK["spr_btn_create_char_enabled"], finish=DORMANT)

add_button("spr_btn_start_innings", 700, 130, "start innings", 72, DORMANT)
add_button("spr_btn_start_innings_active", 700, 130, "start innings", 72)
add_button("spr_btn_play_card_now", 560, 112, "play card now")
add_button("spr_btn_pack_open", 560, 124, "open pack", 68)
add_button("spr_btn_show_me_more", 600, 124, "show me more", 64)
add_button("spr_btn_iap_done", 600, 124, "done", 64)
add_button("spr_btn_watch_video", 620, 116, "watch video", icon=icons.video)

add_round_button("spr_btn_help", 124, icons.question)
add_round_button("spr_btn_pause", 124, icons.pause)
add_round_button("spr_btn_back", 116, icons.back)
add_round_button("spr_btn_close", 116, icons.cross)  # the store and the free-card offer
add_round_button("spr_btn_tooltip_close", 76, icons.cross, QUIET)
add_round_button("spr_btn_close_circle", 144, icons.cross, QUIET)  # drawn at half scale

add_round_button("spr_btn_start_profile", 152, icons.helmet)
add_round_button("spr_btn_start_ranking", 152, icons.podium)
add_round_button("spr_btn_start_settings", 152, icons.gear)
add_round_button("spr_btn_start_hints", 152, icons.bulb)

add_round_button("spr_btn_social_game", 140, icons.heart)
add_round_button("spr_btn_social_developer", 140, icons.speech)

add_round_button("spr_btn_show_cards", 84, icons.eye, DANGER)
add_round_button("spr_btn_reset_data", 116, icons.dustbin, DANGER)
