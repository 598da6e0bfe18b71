<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>box</name>
    <message>
        <source>Do you want to play again?</source>
        <extracomment>The end-of-game box&apos;s question, under its title [YOU WON!] or {YOU LOSE}; answered Yes or No.</extracomment>
        <translation>¿Quieres jugar otra vez?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The end-of-game box&apos;s answer to &quot;Do you want to play again?&quot;. The box answers Yes to the Y key and No to N in every language: put &apos;&amp;&apos; before Y or N only where the word has that letter, else leave it out.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The end-of-game box&apos;s other answer: the program ends. &apos;&amp;&apos; only before an N (see Yes).</extracomment>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Left</source>
        <extracomment>The game&apos;s actions, each a row of the Keys window with the keys that do it.</extracomment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <extracomment>On a key&apos;s button while it waits for the key the player presses.</extracomment>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The Keys window&apos;s title (Settings &gt; Keys…).</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <extracomment>What a screen reader says of a key&apos;s button: &quot;Left, key 1&quot;; %1 the action, %2 its first or second key.</extracomment>
        <translation>%1, tecla %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button at the end of each action&apos;s row: the action goes without keys.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear %1</source>
        <extracomment>What a screen reader says of that button: &quot;Clear Left&quot;.</extracomment>
        <translation>Borrar %1</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Before the buttons that choose a whole set of keys at once.</extracomment>
        <translation>Predefinidas:</translation>
    </message>
    <message>
        <source>&amp;Arrows</source>
        <extracomment>The preset of the arrow keys; &apos;&amp;&apos; before the letter that chooses it with Alt, apart from &quot;Restore defaults&quot;.</extracomment>
        <translation>&amp;Flechas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <extracomment>&apos;&amp;&apos; before the letter that presses it with Alt, apart from the arrows&apos; preset.</extracomment>
        <translation>&amp;Restablecer las de siempre</translation>
    </message>
    <message>
        <source>That key cannot be chosen; press another.</source>
        <extracomment>Under the keys when the key pressed is one the game cannot take.</extracomment>
        <translation>Esa tecla no se puede elegir; pulsa otra.</translation>
    </message>
    <message>
        <source>%1 was taken by %2, which now goes without it.</source>
        <extracomment>Under the keys when the key chosen was another action&apos;s: %1 the key (&quot;A&quot;, &quot;Space&quot;), %2 that action (&quot;Up&quot;), which no longer has it.</extracomment>
        <translation>%1 era de %2, que ahora se queda sin ella.</translation>
    </message>
    <message>
        <source>Where am I?</source>
        <translation>¿Dónde estoy?</translation>
    </message>
</context>
<context>
    <name>label</name>
    <message>
        <source>captured</source>
        <extracomment>Over the count of captured enemies, &quot;0/3&quot;, in small letters on the arena: keep it short.</extracomment>
        <translation>capturas</translation>
    </message>
    <message>
        <source>Use the arrow keys to move.</source>
        <extracomment>Help&apos;s lines, one a line in a window of fixed size: each must fit on its line.</extracomment>
        <translation>Flechas: moverse.</translation>
    </message>
    <message>
        <source>Space to fire.</source>
        <extracomment>The space bar fires the player&apos;s bullet.</extracomment>
        <translation>Espacio: disparar.</translation>
    </message>
    <message>
        <source>Escape key or Ctrl + X to Exit game.</source>
        <extracomment>Escape or Ctrl+X ends the program.</extracomment>
        <translation>Esc o Ctrl + X: salir del juego.</translation>
    </message>
    <message>
        <source>Ctrl + P to pause the game.</source>
        <translation>Ctrl + P: pausar el juego.</translation>
    </message>
    <message>
        <source>THE</source>
        <extracomment>About&apos;s title is three lines: THE / ZORBLAT / GAME, in capitals. The game&apos;s name stays ZORBLAT in every language; &quot;THE&quot; and &quot;GAME&quot; around it make the title, so they may change place, or one be left empty, as the language&apos;s title reads.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>GAME</source>
        <extracomment>The last line of About&apos;s title, under ZORBLAT.</extracomment>
        <translation>EL JUEGO</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The menu bar&apos;s first menu. Every caption here marks its access key with &apos;&amp;&apos;: no two items of one menu (or of the menu bar) may share one.</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>Opens the choice of hit points a new game starts with.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Hitpoint</source>
        <extracomment>Under New: the items 1, 2 and 3 below it start a game with that many hit points. No access key.</extracomment>
        <translation>Puntos de vida</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Pauses the game and goes on again, ticked while paused (Ctrl+P).</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Ends the program (Ctrl+X).</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s last menu.</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>This game.</source>
        <extracomment>Under Help: opens the window of the game&apos;s keys. No access key, as in the English.</extracomment>
        <translation>Cómo jugar.</translation>
    </message>
    <message>
        <source>About.</source>
        <extracomment>Under Help: opens the window of the game&apos;s title. No access key.</extracomment>
        <translation>Acerca de.</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>The menu bar&apos;s middle menu: how the game is played, never the game itself.</extracomment>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Keys…</source>
        <extracomment>Under Settings: opens the window that chooses the keys of each action.</extracomment>
        <translation>&amp;Teclas…</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <extracomment>Under Settings: the pace of the game (beats a second), a menu of three.</extracomment>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>Under Speed: the game&apos;s own pace.</extracomment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Slo&amp;wer</source>
        <extracomment>Under Speed: three quarters of the game&apos;s pace.</extracomment>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>Slowes&amp;t</source>
        <extracomment>Under Speed: half the game&apos;s pace.</extracomment>
        <translation>&amp;Muy lenta</translation>
    </message>
    <message>
        <source>Pause when &amp;left</source>
        <extracomment>Under Settings, ticked or not: the game pauses when another program&apos;s window takes the keyboard.</extracomment>
        <translation>&amp;Pausar al salir</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Under Settings, ticked or not: the game&apos;s sounds on or off.</extracomment>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <extracomment>Under Settings: how loud the sounds are, a menu of three.</extracomment>
        <translation>V&amp;olumen</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <extracomment>Under Volume: the loudest.</extracomment>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <extracomment>Under Volume: as at first.</extracomment>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>S&amp;oft</source>
        <extracomment>Under Volume: the quietest.</extracomment>
        <translation>&amp;Bajo</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <extracomment>Under Settings, ticked or not: black on white, for eyes that need more contrast.</extracomment>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>Where &amp;am I?</source>
        <extracomment>Under Settings (F2): says in one line where the player and each enemy are.</extracomment>
        <translation>¿&amp;Dónde estoy?</translation>
    </message>
    <message>
        <source>&amp;Bests…</source>
        <extracomment>Under Settings: opens the window of the player&apos;s bests, each proved by its recording.</extracomment>
        <translation>&amp;Récords…</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>Hit points %1</source>
        <extracomment>The player&apos;s hit points, heard when they change: %1 is 0 to 3.</extracomment>
        <translation>Puntos de vida: %1</translation>
    </message>
    <message>
        <source>New game, 1 hit point</source>
        <extracomment>A game begins with its one hit point.</extracomment>
        <translation>Nueva partida, 1 punto de vida</translation>
    </message>
    <message>
        <source>New game, %1 hit points</source>
        <extracomment>A game begins with %1 hit points: 2 or 3.</extracomment>
        <translation>Nueva partida, %1 puntos de vida</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The game is paused (Ctrl+P).</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resumed</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>Seguimos</translation>
    </message>
    <message>
        <source>column %1</source>
        <extracomment>A place on the roads, left to right: the first road is column 1.</extracomment>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>between columns %1 and %2</source>
        <extracomment>A place between two roads, left to right: &quot;between columns 1 and 2&quot;.</extracomment>
        <translation>entre las columnas %1 y %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A place on the roads, top to bottom: the first road is row 1.</extracomment>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>between rows %1 and %2</source>
        <extracomment>A place between two roads, top to bottom: &quot;between rows 1 and 2&quot;.</extracomment>
        <translation>entre las filas %1 y %2</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing up&quot;.</extracomment>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing down&quot;.</extracomment>
        <translation>abajo</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing left&quot;.</extracomment>
        <translation>la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>Where the player faces or an enemy heads: &quot;facing right&quot;.</extracomment>
        <translation>la derecha</translation>
    </message>
    <message>
        <source>Player at %1</source>
        <extracomment>Where the player is: %1 its place on the roads, &quot;column 1, row 1&quot;.</extracomment>
        <translation>Jugador en %1</translation>
    </message>
    <message>
        <source>%1, facing %2</source>
        <extracomment>%1 the player&apos;s place, %2 the way it faces: &quot;up&quot;, &quot;down&quot;, &quot;left&quot;, &quot;right&quot;.</extracomment>
        <translation>%1, mirando hacia %2</translation>
    </message>
    <message>
        <source>Enemy %1 captured</source>
        <extracomment>An enemy in its cell beside the arena: %1 its number, 1 to 3.</extracomment>
        <translation>Enemigo %1 capturado</translation>
    </message>
    <message>
        <source>Enemy %1 at %2</source>
        <extracomment>Where an enemy is: %1 its number, 1 to 3; %2 its place on the roads, &quot;column 4, row 1&quot;.</extracomment>
        <translation>Enemigo %1 en %2</translation>
    </message>
    <message>
        <source>%1, heading %2</source>
        <extracomment>%1 an enemy and its place, %2 the way it goes: &quot;up&quot;, &quot;down&quot;, &quot;left&quot;, &quot;right&quot;.</extracomment>
        <translation>%1, avanza hacia %2</translation>
    </message>
    <message>
        <source>Enemy %1 captured, none left</source>
        <extracomment>The last capture: %1 the enemy&apos;s number, and none is left free: the game is won.</extracomment>
        <translation>Enemigo %1 capturado, no queda ninguno</translation>
    </message>
    <message>
        <source>Enemy %1 captured, %2 left</source>
        <extracomment>The last capture: %1 the enemy&apos;s number, %2 how many are still free (1 or 2).</extracomment>
        <translation>Enemigo %1 capturado, quedan %2</translation>
    </message>
    <message>
        <source>Captured %1 of %2</source>
        <extracomment>The enemies captured so far, %1, of all of them, %2 (3).</extracomment>
        <translation>Capturados: %1 de %2</translation>
    </message>
    <message>
        <source>Captured %1</source>
        <extracomment>The enemies captured so far, %1, where the label shows no total.</extracomment>
        <translation>Capturados: %1</translation>
    </message>
    <message>
        <source>You won</source>
        <extracomment>The end-of-game box&apos;s title as heard, for the title [YOU WON!].</extracomment>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>You lose</source>
        <extracomment>The end-of-game box&apos;s title as heard, for the title {YOU LOSE}.</extracomment>
        <translation>Has perdido</translation>
    </message>
</context>
<context>
    <name>terminal</name>
    <message>
        <source>settings: the keys could not be saved in %1; they hold until the game ends</source>
        <translation>configuración: no se pudieron guardar las teclas en %1; valen hasta que termine el juego</translation>
    </message>
    <message>
        <source>the settings cannot be saved in %1: playing on without saving them</source>
        <translation>no se puede guardar la configuración en %1: se sigue jugando sin guardarla</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Help</source>
        <extracomment>The caption of the window that Help &gt; This game. opens.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>about</source>
        <extracomment>The caption of the window that Help &gt; About. opens, in small letters as the English has it.</extracomment>
        <translation>acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close button of a window&apos;s own title bar (on Wayland): its tooltip and what a screen reader says.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>zorblat (slower)</source>
        <extracomment>The game window&apos;s title at three quarters of the game&apos;s pace: the game&apos;s name stays as it is.</extracomment>
        <translation>zorblat (lenta)</translation>
    </message>
    <message>
        <source>zorblat (slowest)</source>
        <extracomment>The game window&apos;s title at half the game&apos;s pace: the game&apos;s name stays as it is.</extracomment>
        <translation>zorblat (muy lenta)</translation>
    </message>
</context>
</TS>
