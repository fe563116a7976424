// The manual in Spanish.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'es',
  titre: 'Quillamberton – Manual del usuario',
  titreManuel: 'Manual del usuario',
  sousTitre: 'Versión beta – crear ejercicios interactivos para la Web',
  sommaire: 'En este manual',
  icone: 'Icono de Quillamberton',
  retourSommaire: 'Índice',
  fin: ['Quillamberton beta – Manual del usuario', 'Este manual acompaña al programa y se distribuye en las mismas condiciones que él.'],
  chapitres: ({ T, figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. ¿Para qué sirve Quillamberton?',
      corps: `<p>Quillamberton le ayuda a preparar ejercicios interactivos para sus alumnos. Usted escribe el contenido en un editor (parejas de palabras, preguntas, un texto con huecos…) y el programa crea una <strong>página web</strong> que se corrige sola: el alumno responde, comprueba sus respuestas y ve su puntuación. La página funciona en cualquier navegador actual, en un ordenador, una tableta o un teléfono, incluso sin conexión a Internet y sin instalar nada en el equipo del alumno.</p>
<p>El programa lee y escribe los archivos de Hot Potatoes: sus antiguos ejercicios se abren tal como estaban (véase el capítulo 13).</p>
${h3('Las ocho herramientas')}
<p>La ventana de inicio muestra un botón por herramienta. Cada uno abre su editor en una ventana nueva; puede tener varios abiertos a la vez.</p>
${tableau(['Herramienta', 'Qué hace el alumno', 'Archivo de trabajo'], [
  ['QMatch', 'relaciona elementos por parejas: listas desplegables, arrastrar y soltar, clasificación por categorías, juego de memoria, tarjetas de memoria', '<code>.jmt</code>'],
  ['QQuiz', 'responde preguntas: opción múltiple, respuesta corta, pregunta híbrida, selección múltiple', '<code>.jqz</code>'],
  ['QCloze', 'completa un texto con huecos, escribiendo, eligiendo en una lista o haciendo clic en la palabra correcta; busca errores; hace un dictado', '<code>.jcl</code>'],
  ['QMix', 'ordena las partes de una frase o las líneas de un texto', '<code>.jmx</code>'],
  ['QCross', 'rellena un crucigrama o encuentra palabras en una sopa de letras', '<code>.jcw</code>'],
  ['QMap', 'coloca etiquetas sobre una imagen, hace clic en la zona correcta o escribe el nombre de cada zona', '<code>.jmt</code>'],
  ['QLine', 'recorre una línea del tiempo o vuelve a poner sus tarjetas en el orden de las fechas', '<code>.jtl</code>'],
  ['QSpeak', 'escucha palabras o frases y las repite ante el micrófono', '<code>.jsk</code>'],
])}
<p>Un noveno botón, <strong>The Kozt</strong>, no es una herramienta de ejercicios: reúne varios ejercicios ya hechos en una <em>unidad</em>, con una página de índice, botones «Siguiente» y, si lo desea, el seguimiento de las notas de los alumnos. Una unidad se guarda en un archivo <code>.qbu</code> (véase la sección 5.9).</p>
<p>Quillamberton sirve para todas las materias y todos los niveles: vocabulario de lenguas extranjeras, fechas de historia, partes de un esquema de ciencias, reglas de gramática, cálculo mental. Los ejemplos que acompañan al programa (véase el capítulo 16) son ejercicios de inglés para alumnos francófonos; ábralos para ver lo que produce cada herramienta antes de crear los suyos.</p>
${h3('Dos tipos de archivos')}
<p>No confunda estos dos archivos:</p>
<ul>
<li>el <strong>archivo de trabajo</strong> (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) contiene su ejercicio y sus ajustes. Consérvelo: es el que volverá a abrir en el editor para corregir o ampliar el ejercicio;</li>
<li>la <strong>página web</strong> (<code>.htm</code>) es lo que entrega a los alumnos. Se crea a partir del archivo de trabajo y no se vuelve a abrir en el editor.</li>
</ul>
${astuce('Consejo.', 'Guarde el archivo de trabajo y la página web en la misma carpeta, junto con las imágenes y los sonidos del ejercicio. Cuando modifique el ejercicio, basta con volver a crear la página: sustituirá a la anterior.')}
`,
    },
    {
      id: 'installation',
      titre: '2. Instalar el programa',
      corps: `<p>Esta edición de Quillamberton es la de Linux. Se compila a partir de sus fuentes y no ofrece paquetes para otros sistemas. Las secciones siguientes indican, para cada sistema, lo que se aplica.</p>
${h3('Windows')}
<p>Esta edición no incluye instalador para Windows. En cambio, las <strong>páginas creadas</strong> se abren sin problemas en los navegadores de Windows (Edge, Firefox, Chrome): sus alumnos no tienen que instalar nada.</p>
${h3('Linux (Debian, Ubuntu, MX Linux…)')}
<p>En la carpeta de las fuentes, la orden <code>make run</code> instala los paquetes de Debian que falten (le pedirá su contraseña para <code>sudo</code>), compila el programa y lo inicia. A partir de entonces, <code>build/quillamberton</code> inicia el programa directamente; la orden <code>cmake --install build</code> añade su acceso directo y sus iconos al menú de su escritorio.</p>
<p>Para abrir un ejercicio directamente al iniciar el programa, indique su ruta: <code>make run ARGS=/ruta/al/ejercicio.jqz</code>. La primera vez, la interfaz aparece en francés; la lista de idiomas de la ventana de inicio la cambia a cualquiera de los siete idiomas del programa (alemán, español, francés, inglés, italiano, neerlandés y portugués).</p>
<p>Sus ajustes se guardan en la carpeta <code>~/.config/Quillamberton</code> (o en <code>$XDG_CONFIG_HOME/Quillamberton</code> si esa variable está definida): el idioma de la interfaz (<code>langue.txt</code>), los ajustes predeterminados de las páginas (<code>virudiv8.cfg</code>), la lista de archivos recientes y los ajustes de la IA. La carpeta solo se crea la primera vez que se guarda algo en ella.</p>
${attention('Actualizaciones.', `Para este sistema no hay ningún instalador que descargar. ${menu('Aide', 'Rechercher une mise à jour…')} (o el enlace «${libelle('Rechercher une mise à jour')}» de la ventana de inicio) le avisa de una nueva versión; el botón «${libelle('Télécharger')}» abre entonces la página de descarga en su navegador. Obtenga las nuevas fuentes y vuelva a compilar el programa con <code>make run</code>.`)}
<p>El modelo de reconocimiento de voz de QSpeak no se incluye en esta edición (véase la sección 5.8); las demás herramientas no lo necesitan.</p>
${h3('macOS (Mac)')}
<p>Esta edición no incluye programa para macOS. Las páginas creadas funcionan en Safari, Firefox y Chrome en un Mac.</p>
${h3('Android (teléfono, tableta)')}
<p>No hay aplicación para Android. Usted prepara los ejercicios en su ordenador; después, sus alumnos abren las páginas en el navegador de su teléfono o de su tableta, donde se adaptan a las pantallas pequeñas.</p>
${h3('En un navegador (sin instalación)')}
<p>El programa en sí no se utiliza en un navegador: no existe una <a href="#version-en-ligne">versión en línea</a> de esta edición. Solo las páginas de ejercicios que usted crea se abren en un navegador.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Primeros pasos: un ejercicio en 5 minutos',
      corps: `<p>Vamos a rehacer el ejemplo <code>couleurs.jmt</code>, incluido con el programa: cinco colores en inglés que el alumno relaciona con su nombre en francés.</p>
${h3('Paso 1 – Elegir la herramienta')}
<p>En la ventana de inicio, haga clic en el botón <strong>QMatch</strong>. El editor se abre en una ventana nueva, con un ejercicio vacío.</p>
<p>La ventana de inicio también da acceso a los «${libelle('Fichiers récents')}», al botón «${libelle('Ouvrir un exercice ou une unité…')}», a este manual y a la búsqueda de actualizaciones. La lista de idiomas de esta ventana cambia el idioma de la interfaz del programa; las ventanas que abra después aparecerán en ese idioma, y este manual también.</p>
${figure('accueil.png', 'La ventana de inicio: un botón por herramienta y, al final, The Kozt', 'Ventana de inicio de Quillamberton con los botones de las herramientas', { capture: true, classe: 'moyenne' })}
${h3('Paso 2 – Escribir el ejercicio')}
<p>En el campo «${libelle('Titre :')}», escriba <em>Colours</em>. Cada línea del editor es una pareja: escriba <em>red</em> a la izquierda y <em>rouge</em> a la derecha. Haga clic en «${libelle('+ Ajouter une paire')}» y continúe con <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> y <em>black / noir</em>.</p>
<p>La casilla «${libelle('Fixe')}» de una línea mantiene el elemento de la izquierda en su sitio cuando la página mezcla los elementos. Los botones «${libelle('▲ Monter')}» y «${libelle('▼ Descendre')}» cambian el orden de las líneas.</p>
${figure('qmatch-editeur.png', 'El editor de QMatch con las cinco parejas de colores', 'Editor de QMatch con cinco parejas de colores', { capture: true })}
${h3('Paso 3 – Escribir las consignas')}
<p>Abra ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). En la pestaña «${libelle('Titres/Consignes')}», escriba la consigna que verán los alumnos, por ejemplo <em>Match each colour with its French name.</em> Haga clic en «${libelle('OK')}». El capítulo 7 presenta las demás pestañas.</p>
${h3('Paso 4 – Guardar el archivo de trabajo')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) abre la primera vez la ventana para guardar: llame al archivo <code>couleurs.jmt</code> y elija su carpeta. Mientras queden cambios sin guardar, aparece un asterisco en el título de la ventana.</p>
${h3('Paso 5 – Crear la página web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) crea la página con listas desplegables; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) crea una página en la que el alumno arrastra las palabras francesas frente a las inglesas. El programa le pregunta dónde guardar la página <code>.htm</code>; después, la barra de estado confirma que la página se ha creado. Abra la página en su navegador y haga el ejercicio como un alumno.</p>
${figure('page-qmatch-glisser.png', 'La página del alumno, con arrastrar y soltar', 'Página del alumno: etiquetas en francés que se arrastran frente a los colores en inglés')}
<p>¿Y ahora? El capítulo 4 presenta las partes de la ventana que acaba de utilizar; el capítulo 5, las demás herramientas y sus formatos de página; el capítulo 7, los ajustes de la página, y el capítulo 11, cómo poner la página a disposición de sus alumnos.</p>
${astuce('Consejo.', `Antes de guardar la página, ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) muestra la página del alumno sin escribir nada en el disco.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. La ventana de un editor',
      corps: `<p>Todos los editores se organizan de la misma manera: una barra lateral a la izquierda, una franja en la parte superior (título, vistas previas, creación de la página), la zona de edición en el centro, el panel de propiedades a la derecha y una barra de herramientas flotante abajo. Y, en lo más alto, la barra de menús.</p>
${figure('qquiz-editeur.png', 'El editor de QQuiz: las partes comunes a todos los editores', 'Editor de QQuiz con tres preguntas sobre animales', { capture: true })}
${tableau(['Parte', 'Para qué sirve'], [
  ['Barra lateral', `«${libelle('Accueil')}» vuelve a la ventana de inicio; los botones de las herramientas abren otro editor en una ventana nueva; «${libelle('Manuel')}» abre este manual; «${libelle('Ouvrir un exercice…')}» abre un archivo de cualquier herramienta. «${libelle('Réduire')}» la pliega.`],
  ['Barra de herramientas', `Debajo de la zona de edición: «${libelle('Enregistrer')}», «${libelle('Ouvrir')}», «${libelle('Configurer...')}»; el botón «⋯» («${libelle('Autres actions')}») ofrece «${libelle('Nouveau')}», «${libelle('Enregistrer sous')}», la ficha en papel y las demás órdenes de la herramienta.`],
  ['Deshacer y rehacer', `Las dos flechas al principio de la barra de herramientas, «${libelle('Annuler (Ctrl+Z)')}» y «${libelle('Rétablir (Ctrl+Y)')}», deshacen y rehacen sus últimos cambios.`],
  ['Sonido', `«${libelle('🔊 Insérer un son…')}» coloca un botón de reproducción en la posición del cursor (véase el capítulo 6).`],
  ['Configurar', `«${libelle('Configurer...')}» abre la ventana de ajustes de la página (véase el capítulo 7).`],
  ['Vistas previas', `Arriba a la derecha, «${libelle('Aperçu')}» (el ojo) muestra la página del alumno sin guardarla; «${libelle('Aperçu live')}» la muestra junto al editor y la actualiza con cada cambio.`],
  ['Creación de la página', `«${libelle('Créer la page')}» escribe la página web. En las herramientas con varios formatos, la lista «${libelle('Format de la page :')}» elige el de este botón.`],
  ['Ficha en papel e IA', `«${libelle('Fiche papier')}» prepara una versión para imprimir (véase el capítulo 9); «${libelle('Remplir avec l’IA')}» rellena el ejercicio (véase el capítulo 10).`],
  ['SCORM', 'El botón SCORM empaqueta el ejercicio en un archivo <code>.zip</code> para Moodle u otra plataforma (véase el capítulo 9).'],
  ['Título', `El campo «${libelle('Titre :')}» da el título del ejercicio, que aparece en la parte superior de la página del alumno.`],
  ['Panel de propiedades', `El botón «${libelle('Propriétés')}» abre el panel de la derecha: ajustes del elemento seleccionado y revisión del ejercicio. El número de problemas encontrados aparece en el botón.`],
  ['Menús', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} y ${menu('Aide')}; ${touche('F10')} entra en los menús con el teclado.`],
  ['Barra de estado', `Indica «${libelle('Enregistré')}», «${libelle('Modifications non enregistrées')}» o «${libelle('Pas encore enregistré')}», y confirma la creación de las páginas.`],
])}
<p>Mientras el ejercicio tenga cambios sin guardar, aparece un <strong>asterisco</strong> en el título de la ventana. Si cierra la ventana en ese momento, el programa le pregunta si desea guardarlos.</p>
<p>Todo se puede hacer también con el teclado: ${touche('Tab')} pasa de un campo a otro, ${touche('F10')} abre los menús y las flechas permiten recorrerlos. Todos los atajos están reunidos en el capítulo 15.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. Las ocho herramientas (y The Kozt)',
      corps: `<p>Cada herramienta tiene su editor. Varias herramientas ofrecen, además de su página habitual, formatos de página especiales: se eligen en el menú ${menu('Fichier')} (una orden de creación de página por formato) o en la lista «${libelle('Format de la page :')}» de la franja superior del editor. El archivo de trabajo recuerda el último formato elegido.</p>
<p>Muchos de estos formatos proceden de complementos creados para Hot Potatoes por docentes y desarrolladores de su comunidad, y se han adaptado a Quillamberton. Agradecemos a sus autores que los compartieran. Cada formato especial tiene a continuación su <strong>ficha</strong>: para qué sirve, cómo prepararlo, qué ve el alumno, qué cadenas 1 a 3 de la pestaña «${libelle('Personnalisé')}» utiliza y qué ejemplo incluido puede probar.</p>
${h3('5.1 QMatch – relacionar', 'qmatch')}
<p>Escriba las parejas línea por línea: el elemento de la izquierda, que ve el alumno, y el de la derecha, que debe relacionar con él. La casilla «${libelle('Fixe')}» mantiene el elemento de la izquierda en su sitio cuando la página mezcla los elementos. Si deja vacío un elemento de la izquierda, se crea un <em>distractor</em>: un elemento de la derecha que no corresponde a ninguno. Los elementos pueden contener imágenes y sonidos (menú ${menu('Insérer')}).</p>
${h4('Los formatos de página')}
${tableau([`Orden del menú ${menu('Fichier')}`, 'Qué hace el alumno'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes']), 'elige, frente a cada elemento de la izquierda, la respuesta correcta en una lista desplegable'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer']), 'arrastra cada elemento de la derecha frente al elemento de la izquierda (véase el capítulo 3)'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer horizontal, JMH']), 'arrastra tarjetas debajo de elementos dispuestos en fila'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories, JMS']), 'coloca palabras en cajas, una por categoría, unas al lado de otras'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories vertical, JMSV']), 'coloca palabras en cajas dispuestas unas debajo de otras'],
  [menu('Fichier', ['Créer la page Web ({0})', 'jeu de mémoire, JMem']), 'da la vuelta a las cartas de dos en dos para encontrar las parejas'],
  [menu('Fichier', ['Créer la page Web ({0})', 'cartes-éclair, flash cards']), 'repasa con tarjetas a las que da la vuelta una a una'],
])}
${figure('page-qmatch-liste.png', 'QMatch con listas desplegables', 'Página del alumno: una lista desplegable frente a cada color')}
${h4('Ficha – Arrastrar y soltar en horizontal (JMH)', 'fiche-jmh')}
<p><strong>Para qué sirve:</strong> relacionar elementos cortos (países y capitales, palabras e imágenes) en una sola fila, que se ve bien en una pizarra digital. <strong>Preparación:</strong> escriba las parejas como de costumbre; los elementos de la izquierda forman la fila superior y los de la derecha se convierten en tarjetas mezcladas. <strong>Qué ve el alumno:</strong> arrastra cada tarjeta debajo del elemento que le corresponde y después comprueba. <strong>Cadenas personalizadas:</strong> la cadena 1 ajusta el espacio entre las tarjetas, la cadena 2 el tamaño de su texto (por ejemplo <code>1.2em</code>) y la cadena 3 el resaltado automático de las respuestas correctas (<code>1</code> = sí, <code>0</code> = no). <strong>Para probar:</strong> <code>capitales.jmt</code>.</p>
${figure('page-jmh.png', 'Arrastrar y soltar en horizontal (JMH)', 'Página JMH: las capitales que se arrastran debajo de su país')}
${h4('Ficha – Clasificar por categorías (JMS y JMSV)', 'fiche-jms')}
<p><strong>Para qué sirve:</strong> clasificar palabras en categorías (frutas y verduras, sustantivos y verbos…). <strong>Preparación:</strong> escriba la categoría a la izquierda y una palabra a la derecha, una línea por palabra: tres líneas «Fruit» dan tres frutas que van en la misma caja. Una línea con la izquierda vacía da una palabra que no pertenece a ninguna caja. <strong>Qué ve el alumno:</strong> una caja por categoría y palabras que debe colocar en ellas; JMS pone las cajas unas al lado de otras y JMSV unas debajo de otras, lo que conviene a las pantallas estrechas. <strong>Cadenas personalizadas:</strong> la cadena 1 añade altura a las categorías, la cadena 2 ajusta el tamaño del texto y la cadena 3 el resaltado automático. <strong>Para probar:</strong> <code>categories.jmt</code>, con uno u otro formato.</p>
${figure('page-jms.png', 'Clasificar por categorías (JMS)', 'Página JMS: palabras que se colocan en las cajas Fruit y Vegetables')}
${figure('page-jmsv.png', 'Clasificar por categorías en vertical (JMSV)', 'Página JMSV: las cajas de las categorías unas debajo de otras', { classe: 'moyenne' })}
${h4('Ficha – El juego de memoria (JMem)', 'fiche-jmem')}
<p><strong>Para qué sirve:</strong> memorizar vocabulario jugando. <strong>Preparación:</strong> escriba las parejas; cada elemento se convierte en una carta boca abajo. Limítese a pocas parejas (de cuatro a ocho). <strong>Qué ve el alumno:</strong> da la vuelta a dos cartas; si forman pareja, quedan a la vista; si no, vuelven a ocultarse. El botón «Solución», cuyo texto se ajusta en la pestaña «${libelle('Boutons')}», muestra todas las parejas. Este formato no tiene botón «Terminar». <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>memoire.jmt</code>.</p>
${figure('page-jmem.png', 'El juego de memoria (JMem)', 'Página JMem: cartas que se destapan de dos en dos', { classe: 'moyenne' })}
${h4('Ficha – Las tarjetas de memoria (flash cards)', 'fiche-cartes')}
<p><strong>Para qué sirve:</strong> repasar por cuenta propia, sin nota: cada tarjeta muestra un elemento de la izquierda; el alumno piensa la respuesta y luego da la vuelta a la tarjeta. <strong>Preparación:</strong> escriba las parejas; si lo desea, añada un sonido delante de cada palabra con «${libelle('🔊 Insérer un son…')}», para que el alumno oiga la pronunciación. <strong>Qué ve el alumno:</strong> una tarjeta cada vez, con debajo el botón de reproducción del sonido de la cara visible. La gira con un clic (o con la barra espaciadora) e indica después si sabía la respuesta (✓) o si debe repasarla (✗); un botón permite volver a empezar el mazo. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>cartes.jmt</code>; sus sonidos están en la carpeta <code>sounds</code> de los ejemplos y deben copiarse con la página.</p>
${figure('page-cartes.png', 'Las tarjetas de memoria', 'Página de tarjetas de memoria: una tarjeta con una palabra inglesa y su botón de reproducción', { classe: 'moyenne' })}
${h3('5.2 QQuiz – preguntas', 'qquiz')}
<p>Un cuestionario puede combinar los cuatro tipos de preguntas. Haga clic en «${libelle('+ Question')}» para añadir una pregunta, elija su tipo, escriba la pregunta y después sus respuestas con «${libelle('+ Réponse')}». Cada respuesta se marca como correcta o incorrecta y puede tener su propio comentario, que el alumno lee después de elegirla. El campo «${libelle('Indice (clue)')}» se queda en el archivo de trabajo: los alumnos no lo ven. El «${libelle('Poids (points)')}» de una pregunta cuenta en la puntuación.</p>
${h4('Los cuatro tipos de preguntas')}
${tableau(['Tipo', 'Qué hace el alumno'], [
  [libelle('Choix multiple'), 'elige una respuesta entre varias; aparece el comentario de la respuesta elegida'],
  [libelle('Réponse courte'), 'escribe su respuesta; se aceptan todas las respuestas correctas que usted haya escrito, y el botón «Pista» puede darle la letra siguiente'],
  [libelle('Hybride (courte puis choix multiple)'), 'primero escribe su respuesta; tras algunos intentos, la pregunta se convierte en una de opción múltiple'],
  [libelle('Sélection multiple'), 'marca todas las respuestas correctas, y solo ellas'],
])}
${figure('qquiz-editeur.png', 'El editor de QQuiz', 'Editor de QQuiz: una pregunta de opción múltiple y sus respuestas', { capture: true })}
<p>Cuide los comentarios: un alumno que se equivoca aprende más con «No: <em>a dog</em> says <em>woof</em>.» que con un simple «Incorrecto». El ejemplo <code>animaux.jqz</code> muestra una pregunta de cada tipo habitual, con un comentario por respuesta.</p>
<p>En la pestaña «${libelle('Autres')}» de Configurar puede mezclar las preguntas y las respuestas, mostrar solo una parte de las preguntas, distinguir o no mayúsculas y minúsculas en las respuestas cortas y añadir un teclado de caracteres especiales.</p>
${h3('5.3 QCloze – texto con huecos', 'qcloze')}
<p>Escriba o pegue su texto, seleccione una palabra y haga clic en «${libelle('Créer un trou')}». En el texto, un hueco se escribe <code>[[respuesta|otra respuesta||pista]]</code>: también puede escribirlo directamente. Se aceptan todas las respuestas separadas por una barra; lo que sigue a las dos barras es la pista. «${libelle('Retirer le trou')}» devuelve la palabra al texto.</p>
${figure('qcloze-editeur.png', 'El editor de QCloze', 'Editor de QCloze: un texto con tres huecos', { capture: true })}
${h4('Los formatos de página')}
${tableau([`Orden del menú ${menu('Fichier')}`, 'Qué hace el alumno'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'zones de saisie']), 'escribe la palabra que falta en cada hueco'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it A, cliquer sur les mots']), 'hace clic en las palabras incorrectas del texto'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it B, corriger le mot']), 'hace clic en las palabras incorrectas y escribe después la corrección'],
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes, JCdd']), 'elige la palabra de cada hueco en una lista desplegable'],
  [menu('Fichier', ['Créer la page Web ({0})', 'choix dans le texte, cliquer sur le bon mot']), 'hace clic en la palabra correcta entre las que se proponen en el texto'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glossaire, JGloss']), 'lee un texto en el que algunas palabras se explican al tocarlas'],
  [menu('Fichier', ['Créer la page Web ({0})', 'dictée, correction mot à mot']), 'escucha y escribe frases completas'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser les mots dans le texte']), 'arrastra las palabras de un banco a los huecos'],
])}
<p>La pestaña «${libelle('Autres')}» de Configurar completa estos formatos: «${libelle('Listes déroulantes au lieu de zones de saisie')}», «${libelle('Respecter les majuscules')}», «${libelle('Inclure la liste des mots à placer')}» (un banco de palabras) o el «${libelle('Taille minimale des zones de saisie')}», para que la longitud de un campo no delate la respuesta. En la pestaña «${libelle('Boutons')}», «${libelle('Inclure un bouton d\'aide pour chaque trou')}» coloca un pequeño botón de pista junto a cada hueco.</p>
${figure('page-qcloze.png', 'QCloze con campos de texto', 'Página QCloze: un texto con campos que rellenar')}
${h4('Ficha – La caza de errores (Find-it A)', 'fiche-fia')}
<p><strong>Para qué sirve:</strong> localizar errores en un texto (concordancia, conjugación, ortografía). <strong>Preparación:</strong> cada hueco lleva primero la palabra correcta y después la incorrecta como otra respuesta: <code>[[has|have]]</code>. La página muestra la palabra incorrecta. <strong>Qué ve el alumno:</strong> un texto continuo; hace clic en las palabras que cree incorrectas, y un contador indica cuántos errores quedan por encontrar. <strong>Cadenas personalizadas:</strong> la cadena 1 elige lo que se muestra tras hacer clic en un error (<code>0</code> = la corrección, <code>1</code> = la palabra tachada seguida de la corrección, <code>2</code> = la palabra tachada); la cadena 2 es el texto del contador (por ejemplo <em>Mistakes left:</em>). <strong>Para probar:</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'La caza de errores (Find-it A)', 'Página Find-it A: dos errores encontrados, tachados y corregidos', { classe: 'moyenne' })}
${h4('Ficha – La caza de errores con corrección (Find-it B)', 'fiche-fib')}
<p><strong>Para qué sirve:</strong> ir más allá de Find-it A: el alumno también tiene que corregir. <strong>Preparación:</strong> la misma que para Find-it A (primero la palabra correcta, después la incorrecta). <strong>Qué ve el alumno:</strong> al hacer clic en una palabra incorrecta, se abre una casilla en la que escribe la corrección; la página comprueba lo que ha escrito. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>chasse-aux-erreurs.jcl</code>, eligiendo este formato.</p>
${figure('page-fib.png', 'La caza de errores con corrección (Find-it B)', 'Página Find-it B: una casilla de corrección abierta bajo una palabra incorrecta', { classe: 'moyenne' })}
${h4('Ficha – Las listas desplegables en el texto (JCdd)', 'fiche-jcdd')}
<p><strong>Para qué sirve:</strong> un texto con huecos más fácil, en el que el alumno elige en lugar de escribir. <strong>Preparación:</strong> dé a cada hueco su respuesta correcta y las incorrectas como otras respuestas, con la correcta en primer lugar: <code>[[is|are|am]]</code>. En el ejemplo está marcada la casilla «${libelle('Inclure la liste des mots à placer')}» de la pestaña «${libelle('Autres')}»: así cada lista ofrece sus propias opciones. <strong>Qué ve el alumno:</strong> una lista desplegable en lugar de cada hueco. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'Las listas desplegables en el texto (JCdd)', 'Página JCdd: una lista desplegable abierta en una frase', { classe: 'moyenne' })}
${h4('Ficha – Elegir en el texto (hacer clic en la palabra correcta)', 'fiche-choix')}
<p><strong>Para qué sirve:</strong> elegir entre dos o tres formas (<em>play</em> o <em>plays</em>) sin interrumpir la lectura. <strong>Preparación:</strong> como en JCdd, la palabra correcta primero y luego las demás. <strong>Qué ve el alumno:</strong> las palabras propuestas, una al lado de otra dentro de la frase; hace clic en la correcta. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'Elegir en el texto', 'Página de elección en el texto: dos palabras propuestas en cada frase', { classe: 'moyenne' })}
${h4('Ficha – El glosario (JGloss)', 'fiche-jgloss')}
<p><strong>Para qué sirve:</strong> un texto de lectura con explicaciones de vocabulario, sin ejercicio puntuado. <strong>Preparación:</strong> convierta en hueco cada palabra que quiera explicar y escriba la explicación como pista: <code>[[referee||el árbitro]]</code>. <strong>Qué ve el alumno:</strong> el texto completo, con las palabras explicadas en negrita y subrayadas con puntos; al hacer clic en una de ellas se abre un globo con su explicación. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'El glosario (JGloss)', 'Página JGloss: la explicación de una palabra mostrada encima del texto', { classe: 'moyenne' })}
${h4('Ficha – El dictado', 'fiche-dictee')}
<p><strong>Para qué sirve:</strong> un dictado que el alumno hace solo, a su ritmo. <strong>Preparación:</strong> cada hueco es una frase completa; coloque delante de cada uno un sonido («${libelle('🔊 Insérer un son…')}») en el que se lee la frase. <strong>Qué ve el alumno:</strong> un botón de reproducción y una casilla por frase; la corrección se hace palabra por palabra y muestra las palabras correctas y las incorrectas. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>dictee.jcl</code>; sus tres sonidos están en la carpeta <code>sounds</code> de los ejemplos.</p>
${figure('page-dictee.png', 'El dictado', 'Página de dictado: tres botones de reproducción y sus casillas', { classe: 'moyenne' })}
${attention('Atención.', 'En un hueco, el orden importa: la primera respuesta es la que la página considera correcta (o, en Find-it, la palabra correcta). Compruébelo antes de crear la página.')}
${h3('5.4 QMix – ordenar', 'qmix')}
<p>Escriba la frase en «${libelle('Phrase à découper (facultatif)')}» y haga clic en «${libelle('Découper en mots')}» o «${libelle('Découper en lettres')}», o escriba directamente una parte por línea en «${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')}». Un signo de puntuación puede ser una parte por sí solo. Si otra frase con las mismas partes también es correcta, escríbala en «${libelle('Autres phrases acceptées (une par ligne, facultatif)')}».</p>
<p>En la pestaña «${libelle('Boutons')}» de Configurar puede añadir un botón «Volver a empezar», que desordena de nuevo todas las partes, y un botón «Deshacer», que quita la última parte colocada.</p>
${figure('qmix-editeur.png', 'El editor de QMix', 'Editor de QMix: una frase dividida en siete partes', { capture: true })}
${figure('page-qmix.png', 'QMix: las partes que hay que ordenar', 'Página QMix: palabras en las que se hace clic para reconstruir la frase', { classe: 'moyenne' })}
${h4('Varias frases en el mismo ejercicio')}
<p>«${libelle('+ Ajouter une phrase')}» añade otra frase al mismo ejercicio. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} las presenta entonces una a una, con palabras en las que hacer clic, y da una sola nota al final. Para probar: <code>trois-questions.jmx</code>.</p>
${h4('Ficha – Las líneas que hay que ordenar', 'fiche-lignes')}
<p><strong>Para qué sirve:</strong> ordenar las réplicas de un diálogo, los pasos de una receta o los versos de un poema. <strong>Preparación:</strong> una línea completa por parte, en el orden correcto. <strong>Qué ve el alumno:</strong> las líneas desordenadas, una debajo de otra, que mueve hasta dejarlas en el orden correcto antes de comprobar. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>dialogue.jmx</code>, con ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'Las líneas que hay que ordenar', 'Página de líneas: las seis réplicas de un diálogo que hay que ordenar', { classe: 'moyenne' })}
${h3('5.5 QCross – crucigramas', 'qcross')}
${tableau([`Orden del menú ${menu('Fichier')}`, 'Qué hace el alumno'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'mots croisés']), 'rellena la cuadrícula con ayuda de las definiciones, en horizontal y en vertical'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver']), 'busca en una cuadrícula de letras las palabras de la lista'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement']), 'busca las palabras en la cuadrícula a partir solo de sus definiciones'],
])}
<p>Hay dos maneras de construir la cuadrícula.</p>
${h4('A. Generar la cuadrícula automáticamente')}
<p>En «${libelle('Mots à placer')}», escriba una línea por palabra: la palabra, un punto y coma y su definición (<code>LION;The king of the animals.</code>). Haga clic en «${libelle('Générer la grille automatiquement')}»: el programa coloca las palabras cruzándolas.</p>
${h4('B. Rellenar la cuadrícula a mano')}
<p>Ajuste el número de «${libelle('Lignes')}» y de «${libelle('Colonnes')}», haga clic en «${libelle('Appliquer la taille')}» y escriba las letras directamente en la cuadrícula. ${touche('Intro')} cambia la dirección de escritura (horizontal o vertical). Escriba después las «${libelle('Définitions')}» de cada palabra. «${libelle('Vider la grille')}» vuelve a empezar con una cuadrícula vacía.</p>
<p>La casilla «${libelle('Repères (A, B… en haut, 1, 2… à gauche)')}» muestra referencias alrededor de la cuadrícula, útiles para comentarla en clase o en una ficha en papel. En la pestaña «${libelle('Autres')}» de Configurar, «${libelle('Inclure la liste des définitions')}» muestra todas las definiciones junto a la cuadrícula, y «${libelle('Navigation au clavier dans la grille')}» permite al alumno desplazarse con las flechas.</p>
${figure('qcross-editeur.png', 'El editor de QCross', 'Editor de QCross: una cuadrícula de seis animales y sus definiciones', { capture: true })}
${figure('page-qcross.png', 'El crucigrama tal como lo ve el alumno', 'Página QCross: una cuadrícula que rellenar y sus definiciones', { classe: 'moyenne' })}
${h4('Ficha – La sopa de letras', 'fiche-motsmeles')}
<p><strong>Para qué sirve:</strong> encontrar palabras escondidas en una cuadrícula de letras. <strong>Preparación:</strong> escriba las palabras y sus definiciones como para un crucigrama y elija ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (el alumno ve la lista de palabras) o ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (solo ve las definiciones, por ejemplo palabras en español que debe encontrar en inglés). El programa completa la cuadrícula con letras al azar. <strong>Qué ve el alumno:</strong> la cuadrícula de letras y, según el formato, la lista de palabras o sus definiciones; localiza cada palabra en la cuadrícula. <strong>Cadenas personalizadas:</strong> ninguna. <strong>Para probar:</strong> <code>mots-meles.jcw</code>.</p>
${figure('page-motsmeles.png', 'La sopa de letras', 'Página de sopa de letras: una cuadrícula de letras con las definiciones al lado', { classe: 'moyenne' })}
${h3('5.6 QMap – imagen con zonas', 'qmm')}
<p>Haga clic en «${libelle('🖼 Choisir l\'image…')}» (un mapa, un esquema, un plano, una fotografía). Dibuje después rectángulos sobre la imagen con el ratón, uno por zona, y dé a cada zona su etiqueta en la lista «${libelle('Zones et étiquettes')}». Haga clic en una zona para seleccionarla; muévala con el ratón o cambie su tamaño arrastrando una esquina; ${touche('Supr')} elimina la zona seleccionada. La lista «${libelle('Affichage')}» ajusta el tamaño de la imagen en pantalla.</p>
${tableau(['Modo', 'Qué hace el alumno'], [
  [libelle('Glisser-déposer'), 'arrastra cada etiqueta a la zona correcta de la imagen'],
  [libelle('Clic sur les zones (hotspot)'), 'hace clic en la zona que corresponde a la etiqueta mostrada bajo la imagen'],
  [libelle('Taper les étiquettes (JCT)'), 'escribe la etiqueta de cada zona numerada en las casillas que hay bajo la imagen'],
])}
${figure('qmm-editeur.png', 'El editor de QMap', 'Editor de QMap: la imagen de una patata con dos zonas', { capture: true })}
${figure('page-qmm.png', 'QMap: las etiquetas que se colocan sobre la imagen', 'Página QMap: dos etiquetas que se arrastran sobre la imagen', { classe: 'moyenne' })}
<p>QMap utiliza los ajustes de QMatch en la ventana Configurar. En la pestaña «${libelle('Personnalisé')}», la cadena 1 ajusta la transparencia de las zonas, la cadena 2 el tamaño del texto de las etiquetas (por ejemplo <code>1em</code>) y la cadena 3 el resaltado automático de las respuestas correctas (<code>1</code> = sí, <code>0</code> = no).</p>
<p>Para probar: <code>carte-hotspot.jmt</code> (clic en las zonas) y <code>carte-jct.jmt</code> (etiquetas que se escriben). Utilizan la imagen <code>pomme-de-terre.png</code>, incluida en la misma carpeta.</p>
${attention('Atención.', 'La imagen se copia junto a la página al crearla. Si mueve la página, mueva también la imagen.')}
${h3('5.7 QLine – línea del tiempo', 'timeline')}
<p>En «${libelle('Événements, dans l\'ordre chronologique')}», haga clic en «${libelle('+ Ajouter un événement')}» y dé a cada uno una fecha (<em>1969</em>, <em>July 1969</em>…), el texto de su tarjeta y, si lo desea, una imagen y un sonido.</p>
${tableau([`Orden del menú ${menu('Fichier')}`, 'Qué hace el alumno'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'recorre la línea del tiempo, con los acontecimientos en el orden de las fechas'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'pone las tarjetas mezcladas en orden cronológico'],
])}
<p>Escriba las fechas tal como quiere que aparezcan; ordene los acontecimientos cronológicamente en el editor, porque la página comprueba precisamente ese orden. Una línea del tiempo también se presta a una ficha en papel, con las tarjetas para ordenar.</p>
${h3('5.8 QSpeak – repetir en voz alta', 'qspeak')}
<p>Escriba en «${libelle('Mots ou phrases à répéter (un par ligne)')}» lo que deben decir los alumnos. En la página, cada alumno escucha la palabra o la frase y la repite ante el micrófono; la página compara lo que oye con el texto esperado. El sonido se queda en el dispositivo del alumno: no se envía nada a Internet. Si el navegador del alumno no tiene ninguna voz para leer las frases, la página lo indica y muestra cada frase, aunque esté oculta.</p>
${figure('qspeak-editeur.png', 'El editor de QSpeak', 'Editor de QSpeak: cinco frases para repetir', { capture: true })}
${tableau(['Ajuste', 'Opciones'], [
  [libelle('Exigence de la reconnaissance :'), `${libelle('stricte (mots exacts)')}, ${libelle('normale (recommandé)')} o ${libelle('souple (tolère les petites erreurs)')}`],
  [libelle('Essais par élément :'), 'el número de intentos antes de pasar al elemento siguiente'],
  [libelle('Réussite à partir de :'), 'la proporción de palabras que deben reconocerse: 100, 85, 70 o 50 %'],
  [libelle('Texte affiché :'), `${libelle('toujours visible')}, ${libelle('caché (montré à la fin de l\'élément)')} o ${libelle('caché, puis montré après des échecs')} (automáticamente o con un botón «Hint»)`],
  [libelle('Envoyer le score à la fin :'), 'no, o sí, a la dirección de un script que recibe la puntuación'],
  [libelle('Où se trouve le moteur :'), `${libelle('copié à côté de la page (autonome)')} o ${libelle('chargé depuis une adresse (moteur déjà installé sur un site)')}`],
])}
${figure('qspeak-reglages.png', 'Los ajustes de QSpeak', 'Ajustes de QSpeak: exigencia, intentos, texto mostrado y motor', { capture: true, classe: 'moyenne' })}
<p>Elija frases cortas y palabras bien diferenciadas: el reconocimiento es más fiable y el alumno se concentra en la pronunciación. La exigencia «normal» conviene a la mayoría de los grupos; reserve la «estricta» para alumnos avanzados y la «flexible» para principiantes o para los más pequeños. La comparación no tiene en cuenta los acentos ni letras como œ, æ o ß («encyclopædia» oído como «encyclopaedia» es correcto), y un número dicho con palabras vale por sus cifras («twelve thousand» por 12,000).</p>
<p>Cuando el motor se copia junto a la página, se crea a su lado una carpeta <code>oral</code> (unos 63 MB): súbala a su sitio web con el ejercicio, una sola vez por carpeta de ejercicios. Para probar: <code>repeter.jsk</code>.</p>
${attention('Publique la página en un sitio web.', 'La página de QSpeak debe abrirse desde un sitio web en https: no basta con hacer doble clic en el archivo, porque en ese caso los navegadores bloquean el micrófono y la carga del motor.')}
${attention('Motor no incluido en esta edición.', 'El modelo de reconocimiento de voz no se incluye en esta edición para Linux. Sin él, la página QSpeak creada sirve para escuchar: cada frase se puede escuchar, el alumno llega hasta el final y la página indica que la práctica oral no está disponible en ella. Quien compile el programa puede añadirle ese modelo (véase el archivo README de las fuentes). En el editor, los ajustes que solo sirven para hablar (exigencia, intentos, aprobado, fallos antes de mostrar el texto, envío de la puntuación) aparecen entonces en gris.')}
${h3('5.9 The Kozt – reunir varios ejercicios en una unidad', 'kozt')}
<p>The Kozt reúne varios ejercicios ya guardados en una <strong>unidad</strong>: una página de índice que lleva a cada ejercicio, un botón «Siguiente» en cada ejercicio y, si lo desea, el seguimiento de los alumnos. Haga clic en «${libelle('+ Ajouter des exercices…')}» y elija archivos <code>.jqz</code>, <code>.jmt</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code> o <code>.jtl</code>. «${libelle('Monter')}» y «${libelle('Descendre')}» fijan su orden; la columna «${libelle('Titre affiché')}», si la rellena, sustituye al título del ejercicio.</p>
${figure('kozt-ecran.png', 'La ventana de The Kozt', 'Ventana de The Kozt con tres ejercicios en orden', { capture: true })}
${attention('Una sola carpeta.', 'Cada ejercicio debe estar en la carpeta de la unidad o en una de sus subcarpetas: la página de cada ejercicio se escribe a su lado, con sus imágenes y sus sonidos. Un ejercicio situado en otro lugar se rechaza.')}
${tableau(['Ajuste de la unidad', 'Efecto'], [
  [libelle('Nom du sommaire :'), 'el nombre de la página de índice, por ejemplo <code>index.htm</code>'],
  [libelle('Bouton « Suivant » dans chaque exercice'), 'cada página de ejercicio lleva al ejercicio siguiente'],
  [libelle('Mêmes réglages pour tous les exercices'), 'todas las páginas se crean con los mismos ajustes de página; sin esta casilla, cada ejercicio conserva los suyos'],
  [libelle('Suivi de l\'élève :'), `${libelle('✔ et note')}, ${libelle('✔ seulement')} o ${libelle('Aucun suivi')}; el seguimiento se queda en el navegador del alumno, no se envía nada`],
  [libelle('Essais :'), `${libelle('Illimités (meilleure note)')} o ${libelle('Un seul essai')}`],
  [libelle('Code enseignant :'), 'controla el botón ↺ del índice, que borra el seguimiento'],
  [libelle('Envoyer le bilan de l\'élève par e-mail (un seul mail par élève et par unité)'), 'envía el resumen a la dirección del script de envío que usted indique'],
  [libelle('Messages vus par l\'élève'), 'los textos del índice, que se traducen con un clic al idioma de los alumnos'],
])}
${figure('kozt-reglages.png', 'Los ajustes de la unidad', 'Ajustes de la unidad: índice, seguimiento, intentos, código del profesor', { capture: true, classe: 'moyenne' })}
${attention('El código del profesor no es una contraseña.', 'Nunca aparece sin cifrar en la página, pero su huella sí, y un alumno curioso puede averiguarlo: es una comodidad, no una protección. No utilice una contraseña real. Elija un código de al menos 10 caracteres: uno más corto se averigua en menos de un segundo, y la ventana se lo indica.')}
<p>Con el seguimiento, el navegador de cada alumno recuerda los ejercicios que ha hecho y, según lo que usted elija, su nota. Con «${libelle('Illimités (meilleure note)')}», el alumno puede repetir un ejercicio y el índice conserva su mejor nota; con «${libelle('Un seul essai')}», un ejercicio ya empezado no puede retomarse. Como el seguimiento se queda en el navegador, no acompaña al alumno de un dispositivo a otro: para recoger los resultados, utilice el envío del resumen por correo electrónico o un paquete SCORM. Este seguimiento no es una prueba: el alumno, u otra página del mismo sitio, puede modificarlo en su navegador.</p>
<p>${menu('Fichier', 'Créer l\'unité')} escribe la página de índice y las páginas de los ejercicios. El índice muestra al alumno los ejercicios hechos y, según el seguimiento elegido, su nota.</p>
${galerie(
  figure('kozt-sommaire.png', 'La página de índice', 'Página de índice de una unidad con tres ejercicios'),
  figure('kozt-exercice.png', 'Un ejercicio de la unidad', 'Ejercicio de una unidad con su botón Siguiente'),
)}
<p>Si ya existen páginas con los nombres que se van a escribir, The Kozt se las muestra antes de continuar: puede sustituirlas, crear la unidad en una carpeta nueva o cancelar.</p>
${figure('kozt-pages-existantes.png', 'Ya existen páginas', 'Ventana de páginas ya existentes con sus tres opciones', { capture: true, classe: 'petite' })}
<p>The Kozt también abre las unidades de Masher, el módulo de ensamblaje de Hot Potatoes (<code>.jms</code>): guárdelas después como <code>.qbu</code>. ${menu('Fichier', 'Paquet SCORM...')} empaqueta toda la unidad en un paquete SCORM para una plataforma como Moodle. Para probar: <code>unite-exemple.qbu</code>, junto a sus tres ejercicios.</p>
`,
    },
    {
      id: 'inserer',
      titre: `6. El menú «${T('Insérer')}»: enlaces, imágenes, sonidos, vídeos`,
      corps: `<p>Coloque el cursor en un campo del ejercicio (una pregunta, una respuesta, el texto de un QCloze…) y elija una orden del menú ${menu('Insérer')}. La orden escribe en ese punto el código del elemento; la página del alumno lo muestra.</p>
${figure('menu-inserer.png', `El menú ${T('Insérer')}`, `Menú ${T('Insérer')} abierto con sus órdenes`, { capture: true, classe: 'petite' })}
${tableau(['Orden', 'Qué inserta'], [
  [`${menu('Insérer', 'Lien hypertexte…')} (${touche('Ctrl+K')})`, `un enlace a una dirección web (<code>https://…</code>) o a un archivo elegido con «${libelle('Parcourir…')}», por ejemplo otro ejercicio; el enlace puede abrirse en una ventana nueva`],
  [menu('Insérer', 'Image…'), 'una imagen de su ordenador o de una dirección web, con su texto alternativo y, si lo desea, su anchura en píxeles'],
  [menu('Insérer', 'Son…'), 'un botón que reproduce un archivo de sonido (mp3, ogg o wav)'],
  [menu('Insérer', 'Vidéo…'), 'un vídeo de YouTube (pegue su dirección) o un archivo de vídeo <code>.mp4</code>'],
  [`${menu('Insérer', 'Gras')}, ${menu('Insérer', 'Italique')}, ${menu('Insérer', 'Souligné')}`, `el formato del texto seleccionado (${touche('Ctrl+B')}, ${touche('Ctrl+I')}, ${touche('Ctrl+U')})`],
  [menu('Insérer', 'Saut de ligne'), 'un salto de línea en el texto del alumno'],
  [menu('Insérer', 'Caractères spéciaux'), 'una letra acentuada o un signo que no está en el teclado (francés; español, portugués, italiano; alemán; puntuación y símbolos)'],
])}
${figure('inserer-lien.png', `La ventana «${libelle('Insérer un lien')}»`, `Ventana ${T('Insérer un lien')} con la dirección y el texto mostrado`, { capture: true, classe: 'moyenne' })}
<p>Cuando elige un archivo de su ordenador, el programa lo copia junto al ejercicio (al guardarlo y al crear la página), en una carpeta según su tipo: <code>images</code> para las imágenes, <code>sounds</code> para los sonidos, <code>videos</code> para los vídeos. El texto del ejercicio cita ese archivo mediante una dirección relativa (<code>sounds/red.mp3</code>): la página lo encuentra mientras la carpeta siga a su lado. Si un sonido o una imagen que cita el ejercicio ya no está en su sitio (movido o borrado), la página, el paquete SCORM, la ficha o la unidad se crean de todos modos, y un mensaje nombra cada archivo no encontrado y el lugar donde se esperaba: vuelva a ponerlo en su sitio o elíjalo de nuevo, y luego vuelva a crearlos.</p>
${attention('Direcciones rechazadas.', 'Un enlace solo puede llevar a una dirección <code>http://</code>, <code>https://</code> o <code>file://</code>, o a un archivo situado junto al ejercicio. Cualquier otra dirección se rechaza con un mensaje, para que la página del alumno no ejecute nada inesperado.')}
${h3('Los sonidos')}
<p>El botón «${libelle('🔊 Insérer un son…')}» de los editores y la orden ${menu('Insérer', 'Son…')} hacen lo mismo. Es preferible el formato mp3, que todos los navegadores reproducen. En la página, el alumno hace clic en el botón de reproducción para oír el sonido, tantas veces como quiera; mientras suena, el botón muestra el signo de pausa y otro clic lo detiene. Un lector de pantalla lo anuncia como «Escuchar el sonido» y luego «Pausa», en el idioma de los textos de la página. Los ejemplos <code>cartes.jmt</code> y <code>dictee.jcl</code> muestran sonidos colocados delante de palabras y de frases.</p>
${astuce('Consejo.', 'Los sonidos cortos y ligeros se cargan rápido, incluso en un teléfono. Grábelos en mono: la voz no necesita estéreo.')}
${h3('Los vídeos')}
<p>Para un vídeo de YouTube, basta con pegar su dirección: el programa la reconoce («${libelle('Vidéo YouTube reconnue')}») y la página lo muestra en un reproductor. Un vídeo de YouTube necesita conexión a Internet en el momento en que el alumno lo ve. Un archivo <code>.mp4</code> elegido en su ordenador se copia en la carpeta <code>videos</code> y funciona sin conexión.</p>
<p>Los archivos de vídeo ocupan mucho: compruebe que la plataforma o el sitio donde publica acepta su tamaño.</p>
${h3('Sin carpetas: todo junto a la página', 'medias-a-cote')}
<p>Algunos sitios y formularios de envío no aceptan subcarpetas. En ese caso, marque en la pestaña «${libelle('Autres')}» de Configurar la casilla “${libelle('Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)')}”. Los archivos que inserte a partir de entonces se copian directamente junto a la página, y el texto los cita solo por su nombre.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. La ventana «Configurar»',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}), o el botón «${libelle('Configurer...')}», abre los ajustes de la página del alumno: sus textos, sus botones, su aspecto. Los ajustes se reparten en ocho pestañas; el botón «${libelle('? Aide')}» explica la pestaña abierta. ${touche('Esc')} o «✕» cierra la ventana sin aplicar nada.</p>
${tableau(['Pestaña', 'Qué ajusta'], [
  [libelle('Titres/Consignes'), 'el subtítulo del ejercicio y las consignas, que aparecen en la parte superior de la página'],
  [libelle('Messages'), 'los textos que ve el alumno durante el ejercicio: respuesta correcta o incorrecta, puntuación, tiempo agotado, símbolos de las respuestas correctas e incorrectas'],
  [libelle('Boutons'), 'los textos de los botones, los botones opcionales («Pista», «Terminar»…) y los botones de navegación entre ejercicios'],
  [libelle('Apparence'), 'el estilo de la página, la fuente, el tamaño del texto, los colores y la imagen de fondo'],
  [libelle('Minuteur'), 'una cuenta atrás: cuando se acaba el tiempo, el trabajo se puntúa y el ejercicio se bloquea'],
  [libelle('Autres'), 'los ajustes propios de cada herramienta (mezclar las preguntas, limitar su número, distinguir mayúsculas…), el texto de lectura y la ubicación de los archivos multimedia'],
  [libelle('Personnalisé'), 'las tres cadenas personalizadas que usan los formatos especiales (véanse sus fichas en el capítulo 5) y un código que se inserta en la etiqueta <code>&lt;head&gt;</code> de la página'],
  [libelle('CGI'), 'el envío de los resultados por correo electrónico con un script FormMail y el seguimiento SCORM 1.2 de la página'],
])}
${figure('config-titresconsignes.png', `La pestaña «${libelle('Titres/Consignes')}»`, `Ventana Configurar abierta en la pestaña ${T('Titres/Consignes')}`, { capture: true })}
<p>Dos pestañas merecen un comentario aparte. En «${libelle('Minuteur')}», marque «${libelle('Inclure un minuteur')}» y fije la «${libelle('Durée')}»: el alumno ve el tiempo que le queda, y el ejercicio se puntúa y se bloquea cuando se agota. En «${libelle('Autres')}», «${libelle('Afficher un texte de lecture')}» añade a la página un texto para leer (con su título), por ejemplo el artículo sobre el que tratan las preguntas. La pestaña «${libelle('CGI')}» sirve para recibir los resultados por correo electrónico gracias a un script FormMail instalado en un servidor; para esta función no se ofrece asistencia técnica.</p>
${h3('Elegir el estilo y los colores', 'apparence')}
<p>En la pestaña «${libelle('Apparence')}», la lista superior elige el estilo de la página (véase el capítulo 8). Algunos estilos traen su propia paleta de colores: el programa la aplica de inmediato, y el botón «${libelle('Remettre mes couleurs')}» le devuelve los suyos. Una vista previa en la ventana muestra el resultado mientras hace los ajustes; para los estilos con modo oscuro, «${libelle('Voir en mode sombre')}» lo muestra también.</p>
<p>Cada color se elige con el cuentagotas o se escribe en código hexadecimal (<code>#RRGGBB</code>), que todos los navegadores entienden. Si un texto se vuelve difícil de leer sobre su fondo, la ventana le avisa: «${libelle('Certains textes risquent d\'être difficiles à lire pour les élèves :')}», seguido de los textos afectados.</p>
${figure('config-apparence.png', `La pestaña «${libelle('Apparence')}» y su vista previa`, `Pestaña ${T('Apparence')} con la lista de estilos, los colores y la vista previa`, { capture: true })}
${astuce('Consejo.', 'Un buen contraste ayuda a todos los alumnos, y sobre todo a quienes leen en una pantalla de mala calidad o al sol. Tenga en cuenta los avisos de contraste.')}
${h3('Encadenar varios ejercicios')}
<p>En la pestaña «${libelle('Boutons')}», marque “${libelle('Inclure le bouton « Exercice suivant »')}” e indique la «${libelle('Adresse de l\'exercice suivant')}»; «${libelle('Parcourir…')}» le permite elegir la página <code>.htm</code> en su ordenador. Del mismo modo, “${libelle('Inclure le bouton « Sommaire »')}” lleva a una página de índice e “${libelle('Inclure le bouton « Retour »')}” vuelve a la página anterior.</p>
${attention('Direcciones relativas.', 'Escriba la dirección del ejercicio siguiente respecto a la carpeta de la página (<code>ejercicio2.htm</code>, <code>../tema2/ejercicio1.htm</code>), nunca con la ruta completa de su ordenador: en el sitio web o en el ordenador de un alumno, esa ruta no existe. Para toda una serie, The Kozt hace este trabajo por usted (sección 5.9).')}
${figure('config-boutons.png', `La pestaña «${libelle('Boutons')}»: la navegación entre ejercicios`, `Pestaña ${T('Boutons')} con las casillas Ejercicio siguiente, Índice y Volver`, { capture: true })}
${h3('Los botones inferiores')}
<ul>
<li><strong>«${libelle('📂 Charger')}»</strong> lee los ajustes de un archivo <code>.cfg</code> que haya guardado antes.</li>
<li><strong>«${libelle('💾 Enregistrer')}»</strong> guarda estos ajustes como predeterminados: los próximos ejercicios de esta herramienta los usarán. Se escriben en el archivo <code>virudiv8.cfg</code> de su carpeta de ajustes (<code>~/.config/Quillamberton</code>).</li>
<li><strong>«${libelle('💾 Enregistrer sous')}»</strong> hace lo mismo y además escribe una copia en un archivo <code>.cfg</code> de su elección, por ejemplo un juego de ajustes por grupo, para cargarlo más adelante.</li>
<li><strong>«${libelle('? Aide')}»</strong> explica la pestaña abierta; <strong>«${libelle('OK')}»</strong> aplica los ajustes al ejercicio y cierra la ventana.</li>
</ul>
<p>El título de la ventana indica el archivo de configuración en uso. Los ajustes aplicados con «${libelle('OK')}» forman parte del ejercicio: se guardan con su archivo de trabajo.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Lo que ven los alumnos',
      corps: `<p>La página del alumno se abre en cualquier navegador actual y se adapta al tamaño de la pantalla, del teléfono a la pizarra digital. No envía nada a Internet, salvo que usted haya configurado un envío de resultados. La página muestra el título, las consignas y el ejercicio. El alumno responde y hace clic en «Comprobar»: la página marca las respuestas correctas e incorrectas y muestra un comentario y la puntuación. Según sus ajustes, otros botones lo ayudan o lo guían.</p>
${figure('page-qquiz.png', 'Una página de QQuiz tal como la ve el alumno', 'Página QQuiz: una pregunta de opción múltiple y el comentario de la respuesta')}
${tableau(['Elemento de la página', 'Qué hace'], [
  ['Comprobar', 'corrige las respuestas dadas y muestra la puntuación'],
  ['Pista', 'ofrece ayuda: la letra siguiente de una respuesta corta, la pista de un hueco'],
  ['Terminar', `registra la nota aunque no esté todo hecho; antes, un aviso que usted redacta en la pestaña «${libelle('Messages')}» pide confirmación al alumno`],
  ['Temporizador', 'muestra el tiempo que queda; al final, el trabajo se puntúa y se bloquea'],
  ['Navegación', 'los botones «Ejercicio siguiente», «Índice» y «Volver», si los ha incluido'],
  ['Luna / sol', 'cambia entre el modo claro y el modo oscuro, en los estilos que lo tienen'],
])}
<p>Los textos de estos botones y de los mensajes («Respuesta correcta», el texto de la puntuación, el mensaje de fin de tiempo…) se modifican en las pestañas «${libelle('Messages')}» y «${libelle('Boutons')}» de Configurar: escríbalos en el idioma y con el tono adecuados para sus alumnos.</p>
${astuce('Consejo.', 'Pruebe siempre la página como un alumno antes de repartirla: cometa algunos errores a propósito y compruebe que los comentarios son útiles.')}
${h3('Los estilos de página', 'styles')}
<p>El estilo se elige en la pestaña «${libelle('Apparence')}» de Configurar, ejercicio por ejercicio; guárdelo como ajuste predeterminado para aplicarlo a sus próximos ejercicios. Los siete estilos presentan el mismo ejercicio; solo cambian la disposición y los colores.</p>
${tableau(['Estilo', 'Aspecto', 'Modo oscuro'], [
  ['Mosaico', 'tarjetas y botones grandes; el estilo predeterminado', 'sí'],
  ['Quillamberton', 'tarjetas claras y color terracota', 'sí'],
  ['Lúdico', 'texto grande y colores vivos, para los más pequeños', 'sí'],
  ['Sobrio', 'una respuesta por línea, en tamaño mayor', 'sí'],
  ['Tarjetas', 'sobrio, en tarjetas', 'sí'],
  ['Quiz de colores', 'colores fijos y vivos', 'no'],
  ['Clásico', 'la presentación original de Hot Potatoes', 'no'],
])}
${galerie(
  figure('style-tuiles.png', 'Mosaico', 'Ejercicio con el estilo Mosaico'),
  figure('style-quillamberton.png', 'Quillamberton', 'Ejercicio con el estilo Quillamberton'),
  figure('style-ludique.png', 'Lúdico', 'Ejercicio con el estilo Lúdico'),
  figure('style-sobre.png', 'Sobrio', 'Ejercicio con el estilo Sobrio'),
  figure('style-cartes.png', 'Tarjetas', 'Ejercicio con el estilo Tarjetas'),
  figure('style-quiz-couleurs.png', 'Quiz de colores', 'Ejercicio con el estilo Quiz de colores'),
  figure('style-classique.png', 'Clásico', 'Ejercicio con el estilo Clásico'),
  figure('style-ludique-sombre.png', 'Lúdico, en modo oscuro', 'Ejercicio con el estilo Lúdico en modo oscuro'),
)}
<p>En los estilos con modo oscuro, el botón luna / sol de la página permite al alumno pasar del modo claro al oscuro.</p>
${h3('El idioma de los alumnos', 'langue-eleves')}
<p>Los botones y los mensajes de la página («Check», «Your score is…») se ajustan en las pestañas de Configurar. Para ponerlos todos de una vez en otro idioma, elíjalo en la lista «${libelle('Langue des élèves')}» de la franja superior del editor (o en la ventana Configurar): el programa sustituye los textos que ven los alumnos (botones, mensajes, consignas) por los de ese idioma, sin tocar sus colores ni sus direcciones. Revíselos en las pestañas y haga clic en «${libelle('OK')}». Para conservarlos en sus próximos ejercicios, haga clic también en «${libelle('💾 Enregistrer')}».</p>
<p>El idioma de la interfaz del programa y el de los alumnos son independientes: cambiar uno no cambia el otro.</p>
`,
    },
    {
      id: 'papier',
      titre: `9. Imprimir y exportar (${libelle('Fiche papier')})`,
      corps: `<p>La orden «${libelle('Fiche papier')}», en «${libelle('Autres actions')}» (el botón «⋯» de la barra de herramientas), convierte el ejercicio abierto en un documento para imprimir o proyectar. Está disponible en todos los editores salvo QSpeak. Elija las opciones, revise la «${libelle('Aperçu')}» y haga clic en «${libelle('Créer la fiche')}».</p>
${tableau(['Formato', 'Resultado'], [
  [libelle('Fiche PDF (imprimer via le navigateur)'), 'la ficha se abre en su navegador; imprímala o guárdela en PDF desde su ventana de impresión'],
  [libelle('Document LibreOffice (.odt)'), 'un documento para retocar en LibreOffice Writer u otro procesador de textos'],
  [libelle('Diaporama (.odp)'), 'una presentación para proyectar en clase'],
  [libelle('Markdown (.md)'), 'un texto estructurado, para un sitio web o un cuaderno de notas'],
  [libelle('Texte (.txt)'), 'el texto sin formato del ejercicio'],
])}
${tableau(['Opción', 'Posibilidades'], [
  [libelle('Taille :'), `${libelle('Compacte')}, ${libelle('Normale')} o ${libelle('Large')}`],
  [libelle('En-tête nom / classe / date'), 'añade en la parte superior de la ficha líneas para el nombre, el grupo y la fecha'],
  [libelle('Corrigé :'), `${libelle('Aucun')}, ${libelle('Inclus (dernière page)')} o ${libelle('Fichier séparé')}`],
  [libelle('Versions :'), `${libelle('Une')} o ${libelle('Deux (A/B)')}: la versión B presenta las mismas preguntas en otro orden, para dos compañeros de mesa`],
  [libelle('Version dys'), 'espaciados más amplios, más cómodos para los alumnos con dislexia'],
  [libelle('Réponses QCM :'), `en QQuiz, el número de respuestas por línea: ${libelle('Une par ligne')}, ${libelle('2 par ligne')}, ${libelle('4 par ligne')} o automático`],
])}
<p>En QCloze, la casilla «${libelle('Banque de mots (réponses mélangées)')}» imprime la lista de palabras que hay que colocar. En QMatch, la ficha presenta las dos columnas, la de la derecha desordenada, para que el alumno una o numere las parejas. El programa propone guardar la ficha con el nombre del ejercicio seguido de <code>-papier</code>; la barra de estado confirma «${libelle('Fiche créée')}».</p>
<p><strong>Paquetes SCORM.</strong> El botón «${libelle('📦 SCORM (.zip)…')}» exporta el ejercicio como paquete SCORM, que se sube tal cual a Moodle u otra plataforma de aprendizaje (LMS): elija la «${libelle('Version SCORM :')}» (${libelle('SCORM 1.2')} o ${libelle('SCORM 2004 (4th Edition)')}) según lo que acepte su plataforma. La nota del alumno llega entonces al libro de calificaciones de la plataforma. Para una unidad completa, utilice ${menu('Fichier', 'Paquet SCORM...')} en The Kozt.</p>
${astuce('Consejo.', 'Si tiene dudas, elija SCORM 1.2: es la versión que aceptan más plataformas.')}
`,
    },
    {
      id: 'ia',
      titre: '10. Rellenar con IA',
      corps: `<p>El botón «${libelle('Remplir avec l’IA')}» le ayuda a rellenar un ejercicio a partir de un tema: prepara una solicitud (un <em>prompt</em>) adaptada a la herramienta abierta e inserta después la respuesta de la IA en el ejercicio. Indique el «${libelle('Thème / consigne')}», el «${libelle('Niveau')}» y el «${libelle('Nombre d’éléments')}»; también puede pegar un texto de partida, a partir del cual se hará el ejercicio.</p>
<p>Hay dos maneras de trabajar, que se eligen en la lista «${libelle('Mode')}»:</p>
<ul>
<li><strong>${libelle('Coller le prompt (aucun réseau)')}</strong>: haga clic en «${libelle('Fabriquer le prompt')}», copie el prompt en el asistente de IA que prefiera y pegue su respuesta en la casilla prevista. El programa no se conecta a nada.</li>
<li><strong>Llamada directa</strong>: elija un servicio, configúrelo una vez con «${libelle('⚙ Réglages…')}» y el programa lo llamará por sí mismo.</li>
</ul>
${tableau(['Servicio', 'Qué necesita'], [
  [libelle('Ollama (local)'), 'Ollama instalado en su ordenador, con al menos un modelo; nada sale de su ordenador y no hace falta ninguna clave'],
  [libelle('Albert (API du portail)'), 'una clave solicitada en el portal Albert, reservado a los empleados públicos franceses'],
  [`${libelle('OpenAI')}, ${libelle('Claude (Anthropic)')}, ${libelle('Gemini (Google)')}, ${libelle('Mistral')}`, 'una clave personal creada en el sitio del servicio; el uso puede ser de pago, a su cargo'],
  [libelle('Autre service (adresse à saisir)'), 'un servicio que acepte el mismo formato que OpenAI: su dirección, su clave y el nombre del modelo'],
])}
<p>El programa comprueba la respuesta antes de insertarla: una respuesta mal formada se rechaza con un mensaje que explica el motivo. Si el ejercicio ya tiene contenido, le pide confirmación antes de sustituirlo. También puede pedir varios ejercicios a la vez (de 1 a 5): se guardan entonces en archivos nuevos junto al ejercicio abierto, que no se modifica. La lista «${libelle('Rejouer une demande précédente')}» conserva sus 10 últimas solicitudes.</p>
${attention('Su clave.', 'La clave de un servicio se guarda en el llavero de su sesión, en este ordenador. Cuando no hay ningún llavero disponible, se guarda en el archivo <code>ia.json</code> de su carpeta de ajustes, que solo usted puede leer. No la comparta.')}
${attention('Revise siempre.', 'Una IA se equivoca a veces, y con aplomo. Revise cada pregunta, cada respuesta y cada comentario antes de dar el ejercicio a sus alumnos.')}
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Publicar sus ejercicios en un sitio web',
      corps: `<p>Una página de ejercicio es un simple archivo: para que sus alumnos puedan usarla, cópiela en un sitio web, en el espacio de su centro o en un curso de su plataforma. Copie con ella todo lo que utiliza, manteniendo la misma organización de carpetas.</p>
${tableau(['Qué copiar', 'Por qué'], [
  ['la página <code>.htm</code>', 'es el ejercicio que abre el alumno'],
  ['las carpetas <code>images</code>, <code>sounds</code> y <code>videos</code>', 'los archivos multimedia insertados, que la página cita mediante direcciones relativas'],
  ['la imagen de un ejercicio de QMap', 'se copia junto a la página'],
  ['la carpeta <code>oral</code> de un ejercicio de QSpeak', 'el motor de reconocimiento, una vez por carpeta de ejercicios'],
  ['las demás páginas de una serie', 'para que los botones «Ejercicio siguiente» e «Índice» las encuentren'],
])}
<p>El archivo de trabajo (<code>.jmt</code>, <code>.jqz</code>…) no tiene que estar en el sitio web: consérvelo en su ordenador.</p>
<p>Lo más sencillo es preparar en su ordenador una carpeta que ya se parezca al sitio: una carpeta por unidad didáctica, las páginas dentro y las carpetas de archivos multimedia a su lado. Abra las páginas desde esa carpeta para comprobarlo todo y copie después la carpeta entera en el sitio, con el gestor de archivos de su alojamiento o con un programa de transferencia. Tras la copia, vuelva a abrir las páginas desde el sitio, a ser posible en otro dispositivo: es ahí donde se nota un nombre mal escrito o una carpeta olvidada.</p>
<p>En una plataforma como Moodle, también puede subir la página y sus carpetas como un recurso de tipo «archivo» o «carpeta» o, más sencillo aún, subir un paquete SCORM (capítulo 9): todo lo que necesita la página está entonces en el mismo archivo <code>.zip</code>.</p>
${attention('Nombres de archivo.', 'Dé a sus archivos y carpetas nombres sencillos: letras sin tildes, cifras y guiones, sin espacios. En la mayoría de los servidores, <code>Images</code> e <code>images</code> son dos carpetas distintas: respete exactamente las mayúsculas y minúsculas de los nombres que cita la página.')}
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. La versión en línea',
      corps: `<p>Esta edición de Quillamberton no tiene versión en línea: el programa se instala y se utiliza en su ordenador (véase el capítulo 2). Lo que se publica en Internet son las páginas que usted crea, que funcionan en cualquier navegador sin instalar nada.</p>
<p>Por tanto, sus alumnos no necesitan ninguna cuenta ni ningún programa especial. Puede hacerles llegar las páginas de varias maneras: en un sitio web o en el entorno virtual de su centro, en un curso de Moodle (archivos o paquete SCORM) o, simplemente, copiadas en los ordenadores del aula. En este último caso basta con hacer doble clic en la página, salvo con QSpeak, que necesita una página publicada en un sitio en https.</p>
${h3('Para instalar la versión en línea en su sitio web')}
<p>No hay nada que instalar en su sitio para que funcionen los ejercicios: copie en él las páginas y sus carpetas como explica el capítulo 11. El programa en sí no se coloca en un sitio web.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Recuperar ejercicios de Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} (${touche('Ctrl+O')}) abre sus archivos de Hot Potatoes: cada archivo se abre en el editor de su herramienta, con su contenido y sus ajustes. Después puede modificarlo, guardarlo y crear su página con los estilos y formatos de Quillamberton.</p>
${tableau(['Archivo de Hot Potatoes', 'Se abre en'], [
  ['<code>.jmt</code> (relacionar)', 'QMatch, o QMap si es una imagen con zonas'],
  ['<code>.jqz</code> (cuestionario)', 'QQuiz'],
  ['<code>.jcl</code> (texto con huecos)', 'QCloze'],
  ['<code>.jmx</code> (frase desordenada)', 'QMix'],
  ['<code>.jcw</code> (crucigrama)', 'QCross'],
  ['<code>.jms</code> (unidad de Masher)', 'The Kozt, que la lee pero no la vuelve a escribir: guárdela como <code>.qbu</code>'],
])}
<p>Una unidad de Masher cita sus ejercicios por su ruta. Si ha movido el archivo <code>.jms</code> junto con sus ejercicios, The Kozt los encuentra a su lado y se lo indica; un ejercicio que no se encuentra se señala, para que lo quite de la unidad o vuelva a poner el archivo en su sitio.</p>
<p>Qué sigue siendo compatible: el programa guarda estos archivos en su formato original, así que un archivo guardado con Quillamberton vuelve a abrirse en Hot Potatoes. Lo que es propio de Quillamberton (el formato de página elegido, las frases adicionales de QMix) se guarda en un comentario que Hot Potatoes ignora. Las páginas creadas, en cambio, son las de Quillamberton: no son idénticas a las que habría creado Hot Potatoes.</p>
${astuce('Consejo.', 'Antes de retomar una colección antigua, haga una copia. Así podrá comparar las páginas antiguas con las nuevas.')}
`,
    },
    {
      id: 'problemes',
      titre: '14. Preguntas frecuentes y problemas',
      corps: `${tableau(['Problema', 'Qué probar'], [
  ['El sistema no permite iniciar el programa o falta una biblioteca', 'En la carpeta de las fuentes, ejecute <code>make run</code>: instala los paquetes de Debian que falten, vuelve a compilar el programa y lo inicia.'],
  ['El sonido no se reproduce en la página', 'Compruebe que la carpeta <code>sounds</code> se ha copiado con la página y que el archivo está en mp3. En algunos dispositivos, el primer sonido solo se reproduce después de un clic del alumno.'],
  ['Una imagen no aparece', 'Copie la carpeta <code>images</code> con la página y respete las mayúsculas del nombre del archivo (capítulo 11).'],
  ['Aparece un aviso al crear la página', 'El programa revisa el ejercicio antes de crear la página (una pregunta sin respuesta correcta, una dirección vacía…). Lea el mensaje: puede corregir o crear la página de todos modos.'],
  ['El botón «Ejercicio siguiente» lleva a una página que no existe', 'La dirección debe ser relativa a la carpeta de la página, y la página siguiente debe copiarse en el mismo lugar del sitio (capítulo 7).'],
  ['Las tildes o algunos caracteres se ven mal', `Utilice ${menu('Insérer', 'Caractères spéciaux')} para las letras que no tiene en el teclado, y vuelva a crear la página con el programa en lugar de retocarla en otro editor.`],
  ['He cerrado sin guardar', `El programa siempre pregunta antes de cerrar un ejercicio modificado. Si respondió que no quería guardar, los cambios se han perdido; el archivo conserva su última versión guardada. ${menu('Fichier', 'Fichiers récents')} muestra la ventana de inicio, donde un clic en el archivo de la lista de archivos recientes lo vuelve a abrir.`],
  ['Quiero modificar una página ya creada', 'Vuelva a abrir el archivo de trabajo (no la página <code>.htm</code>), modifíquelo y vuelva a crear la página con el mismo nombre: sustituirá a la anterior.'],
  ['El programa no arranca en Linux', 'Inícielo desde un terminal con <code>build/quillamberton</code> para leer el mensaje de error; el registro de errores está en la carpeta <code>Quillamberton-logs</code> de su carpeta temporal.'],
])}
<p>Antes de comunicar un problema, anote el mensaje exacto y la herramienta que utilizaba y, si es posible, conserve el archivo de trabajo afectado: así se podrá reproducir el problema.</p>
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Atajos de teclado',
      corps: `<p>Estos atajos funcionan en todos los editores; los del menú ${menu('Fichier')} también aparecen junto a las órdenes.</p>
${raccourcis(['Teclas', 'Efecto'], [
  ['Ctrl+N', 'nuevo ejercicio'],
  ['Ctrl+O', 'abrir un archivo'],
  ['Ctrl+S', 'guardar'],
  ['Ctrl+Shift+S', 'guardar con otro nombre'],
  ['Ctrl+Z', 'deshacer el último cambio'],
  ['Ctrl+Y', 'rehacer'],
  ['Ctrl+Shift+Z', 'rehacer (otra combinación)'],
  ['Ctrl+P', 'vista previa de la página del alumno'],
  ['Ctrl+E', 'crear la página en el formato elegido en la lista de la franja superior del editor'],
  ['Ctrl+W', `crear la página en el primer formato del menú ${menu('Fichier')}`],
  ['Ctrl+D', 'crear la página con arrastrar y soltar (solo QMatch y QMix)'],
  ['F8', 'abrir Configurar'],
  ['Ctrl+K', 'insertar un enlace'],
  ['Ctrl+B', 'negrita'],
  ['Ctrl+I', 'cursiva'],
  ['Ctrl+U', 'subrayado'],
  ['Ctrl+Q', 'cerrar la ventana'],
  ['F10', 'entrar en los menús'],
  ['Escape', 'cerrar Configurar, la vista previa o una ventana pequeña de entrada'],
  ['Enter', 'en la cuadrícula de QCross: cambiar la dirección de escritura'],
  ['Delete', 'en QMap: eliminar la zona seleccionada'],
], { Escape: 'Esc', Enter: 'Intro', Delete: 'Supr' })}
`,
    },
    {
      id: 'glossaire',
      titre: '16. Pequeño glosario',
      corps: `${tableau(null, [
  ['<strong>Archivo de trabajo</strong>', 'el archivo que usted guarda (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) y que vuelve a abrir en el editor para modificar el ejercicio.'],
  ['<strong>Página web</strong>', 'el archivo <code>.htm</code> creado a partir del archivo de trabajo, que usted entrega a los alumnos.'],
  ['<strong>Navegador</strong>', 'el programa que muestra las páginas web: Firefox, Chromium, Chrome, Edge, Safari…'],
  ['<strong>Dirección relativa</strong>', 'una ruta escrita a partir de la carpeta de la página, como <code>sounds/red.mp3</code> o <code>ejercicio2.htm</code>; sigue siendo válida cuando copia la carpeta en otro lugar.'],
  ['<strong>Hueco</strong>', 'en QCloze, una palabra quitada del texto que el alumno debe encontrar.'],
  ['<strong>Pista</strong>', 'una ayuda que el alumno puede pedir: la letra siguiente, una definición, una explicación.'],
  ['<strong>Comentario</strong>', 'el texto que se muestra al alumno tras una respuesta, para explicarle por qué es correcta o incorrecta.'],
  ['<strong>Código de color</strong>', 'un color escrito en hexadecimal, <code>#RRGGBB</code>: <code>#A95732</code> es un marrón anaranjado.'],
  ['<strong>Versión portátil</strong>', 'un programa que se inicia sin instalador. Es el caso de esta edición para Linux: <code>build/quillamberton</code> se inicia desde la carpeta de las fuentes (en el sistema solo se instalan las bibliotecas de Debian que necesita); por eso también sus actualizaciones consisten en volver a compilar el programa.'],
  ['<strong>Unidad</strong>', 'varios ejercicios reunidos con The Kozt, con una página de índice y botones «Siguiente».'],
  ['<strong>Página de índice</strong>', 'la página de una unidad (por ejemplo <code>index.htm</code>) que lleva a sus ejercicios y muestra los que ya se han hecho.'],
])}
${h3('Los ejemplos incluidos')}
<p>Los ejemplos están en la carpeta <code>manuel/exemples</code> de las fuentes del programa. Ábralos con ${menu('Fichier', 'Ouvrir...')} y guarde sus cambios con otro nombre, en su propia carpeta. Los sonidos de las tarjetas de memoria y del dictado están en su subcarpeta <code>sounds</code>; la imagen de los tres ejemplos de QMap, <code>pomme-de-terre.png</code>, está junto a ellos.</p>
${tableau(['Archivo', 'Herramienta', 'Contenido'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.es]))}
`,
    },
  ],
};
