# The frame, the city, the chat, marquees, treasure street and gold touch, mail, friends and the player card,
# missions, the chapter map and world level, the profile, the research institute (docs/home.md).
