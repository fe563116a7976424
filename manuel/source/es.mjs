// The manual in Spanish.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'es',
  titre: 'Quillamberton – Manual del usuario',
  titreManuel: 'Manual del usuario',
  sousTitre: 'Versión beta – crear ejercicios interactivos para la Web',
  sommaire: 'En este manual',
  fin: ['Quillamberton beta – Manual del usuario', 'Este manual acompaña al programa y se distribuye en las mismas condiciones.'],
  chapitres: ({ figure, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. ¿Para qué sirve Quillamberton?',
      corps: `<p>Quillamberton le ayuda a preparar ejercicios interactivos para su alumnado: usted escribe el contenido en un editor y el programa crea una página web que se corrige sola. La página funciona en cualquier navegador, sin conexión a Internet y sin instalar nada en el equipo del alumno. El programa también abre sus antiguos archivos de Hot Potatoes (véase el <a href="#hp7">capítulo 13</a>).</p>
${h3('Las ocho herramientas')}
${tableau(['Herramienta', 'Qué hace el alumno', 'Archivo'], [
  ['QMatch', 'relaciona elementos por parejas (listas desplegables, arrastrar y soltar, clasificación, memoria, tarjetas)', '<code>.jmt</code>'],
  ['QQuiz', 'responde preguntas (opción única, respuesta corta, selección múltiple, mixta)', '<code>.jqz</code>'],
  ['QCloze', 'completa un texto con huecos', '<code>.jcl</code>'],
  ['QMix', 'ordena las partes de una frase', '<code>.jmx</code>'],
  ['QCross', 'resuelve un crucigrama o una sopa de letras', '<code>.jcw</code>'],
  ['QMap', 'coloca etiquetas sobre una imagen', '<code>.jmt</code>'],
  ['QLine', 'ordena acontecimientos en una línea del tiempo', '<code>.jtl</code>'],
  ['QSpeak', 'repite frases en voz alta', '<code>.jsk</code>'],
])}
<p>The Kozt, el noveno botón de la ventana de inicio, reúne varios ejercicios en una unidad con una página índice (archivo <code>.qbu</code>).</p>
${h3('Dos tipos de archivos')}
<p>No confunda el <strong>archivo de trabajo</strong> (<code>.jmt</code>, <code>.jqz</code>…), que conserva para modificar el ejercicio más adelante, con la <strong>página web</strong> (<code>.htm</code>) que entrega a sus alumnos. Solo el archivo de trabajo vuelve a abrirse en el editor.</p>
`,
    },
    {
      id: 'installation',
      titre: '2. Instalar el programa',
      corps: `<p>Esta edición de Quillamberton funciona en Linux (Debian 12 y distribuciones afines). Se compila a partir de sus fuentes.</p>
${h3('Linux (Debian, Ubuntu…)')}
<p>En la carpeta de las fuentes, la orden <code>make run</code> instala los paquetes de Debian que faltan (mediante <code>sudo</code>), compila el programa y lo inicia. Después, <code>build/quillamberton</code> inicia el programa directamente; <code>cmake --install build</code> añade su lanzador y sus iconos al menú del escritorio.</p>
<p>Sus ajustes se guardan en la carpeta <code>~/.config/Quillamberton</code>: el idioma de la interfaz (<code>langue.txt</code>), los ajustes predeterminados de las páginas (<code>virudiv8.cfg</code>), la lista de archivos recientes y los ajustes de la IA. La carpeta solo se crea la primera vez que se guarda algo en ella.</p>
${attention('Actualizaciones.', `No hay instalador para este sistema: ${menu('Aide', 'Rechercher une mise à jour…')} le avisa de una nueva versión, y el botón «${libelle('Télécharger')}» abre la página de descarga en su navegador. Luego vuelva a compilar el programa con <code>make run</code>.`)}
${h3('Lo que esta edición no hace')}
<p>El modelo de reconocimiento de voz de QSpeak no se incluye: sin él, la página de práctica oral indica que el motor no se ha cargado. Tampoco existe una <a href="#version-en-ligne">versión en línea</a> del propio programa.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Primeros pasos: un ejercicio en 5 minutos',
      corps: `<p>Vamos a rehacer el ejemplo <code>couleurs.jmt</code>: cinco colores en inglés que hay que relacionar con su nombre en francés.</p>
${h3('Paso 1 – Elegir la herramienta')}
<p>En la ventana de inicio, haga clic en el mosaico QMatch. El editor se abre en una ventana nueva.</p>
${figure('accueil.png', 'La ventana de inicio', 'Ventana de inicio con los mosaicos de las herramientas', { capture: true, classe: 'moyenne' })}
${h3('Paso 2 – Escribir el ejercicio')}
<p>Escriba <em>red</em> a la izquierda y <em>rouge</em> a la derecha, y siga con <em>blue/bleu</em>, <em>green/vert</em>, <em>yellow/jaune</em> y <em>black/noir</em>.</p>
${figure('qmatch-editeur.png', 'El editor de QMatch', 'Editor de QMatch con cinco parejas de colores', { capture: true })}
${h3('Paso 3 – Escribir las instrucciones')}
<p>Póngale un título («Colours») y, en ${menu('Options', 'Configurer la sortie...')}, unas instrucciones para los alumnos.</p>
${h3('Paso 4 – Guardar el archivo de trabajo')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) propone el nombre <code>couleurs.jmt</code>. Conserve este archivo: es el que volverá a abrir para corregir el ejercicio.</p>
${h3('Paso 5 – Crear la página web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} –o ${touche('Ctrl+W')}– escribe la página <code>.htm</code> junto al archivo de trabajo. Ábrala en su navegador y pruébela como lo haría un alumno.</p>
${figure('page-qmatch-glisser.png', 'La página del alumno (arrastrar y soltar)', 'Página de alumno de QMatch con etiquetas para arrastrar')}
`,
    },
    {
      id: 'fenetre',
      titre: '4. La ventana de un editor',
      corps: `<p>Todos los editores se organizan del mismo modo.</p>
${figure('qquiz-editeur.png', 'El editor de QQuiz', 'Editor de QQuiz con tres preguntas', { capture: true })}
${tableau(['Parte', 'Función'], [
  ['Barra lateral', `«${libelle('Accueil')}», las herramientas, «${libelle('Manuel')}» y «${libelle('Ouvrir un exercice…')}»`],
  ['Menús', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} y ${menu('Aide')}; ${touche('F10')} los abre con el teclado`],
  ['Título de la ventana', 'el nombre del archivo; un asterisco indica cambios sin guardar'],
  ['Vista previa', `${menu('Fichier', 'Aperçu de la page')} muestra la página del alumno sin escribir nada`],
  ['Configurar', `${menu('Options', 'Configurer la sortie...')} ajusta los textos y el aspecto de la página`],
])}
${astuce('Consejo:', 'al cerrar una ventana con cambios, el programa le pregunta si desea guardarlos.')}
`,
    },
    {
      id: 'outils',
      titre: '5. Las ocho herramientas (y The Kozt)',
      corps: `<p>Cada herramienta tiene su editor; varias ofrecen distintos formatos de página en el menú ${menu('Fichier')}.</p>
${h3('5.1 QMatch – relacionar', 'qmatch')}
<p>Escriba las parejas línea a línea. Una casilla «fija» deja el elemento de la izquierda en su sitio. Un elemento izquierdo vacío crea un distractor.</p>
${h4('Ficha – Clasificar por categorías (JMS y JMSV)', 'fiche-jms')}
<p>Escriba la categoría a la izquierda y una palabra a la derecha; el alumno reparte las palabras en cajas. Para probar: <code>categories.jmt</code>.</p>
${h4('Ficha – Las tarjetas de memoria (flash cards)', 'fiche-cartes')}
<p>Cada tarjeta muestra una palabra; el alumno le da la vuelta. Los sonidos de las palabras están en la carpeta <code>sounds</code> de los ejemplos. Para probar: <code>cartes.jmt</code>.</p>
${h3('5.2 QQuiz – preguntas', 'qquiz')}
<p>Cada pregunta tiene su tipo: opción única, respuesta corta, selección múltiple o mixta. Cada respuesta puede llevar su propio comentario.</p>
${h3('5.3 QCloze – texto con huecos', 'qcloze')}
<p>Seleccione una palabra del texto y conviértala en hueco; añada respuestas aceptadas y una pista.</p>
${h4('Ficha – El dictado', 'fiche-dictee')}
<p>Cada hueco es una frase completa precedida de un botón que reproduce su sonido. Para probar: <code>dictee.jcl</code>.</p>
${h3('5.4 QMix – ordenar', 'qmix')}
<p>Escriba una parte por línea; el alumno las vuelve a poner en orden. Para probar: <code>trois-questions.jmx</code> y <code>dialogue.jmx</code>.</p>
${h3('5.5 QCross – crucigramas', 'qcross')}
<p>Escriba las palabras y sus definiciones. En la cuadrícula, ${touche('Intro')} cambia el sentido de escritura. Para probar: <code>mots-meles.jcw</code>.</p>
${h3('5.6 QMap – imagen con zonas', 'qmm')}
<p>Elija una imagen, dibuje zonas y dé una etiqueta a cada una; ${touche('Supr')} elimina la zona seleccionada. Para probar: <code>carte-hotspot.jmt</code> y <code>carte-jct.jmt</code>.</p>
${h3('5.7 QLine – línea del tiempo', 'timeline')}
<p>Escriba acontecimientos con fecha; el alumno los ordena en la línea del tiempo.</p>
${h3('5.8 QSpeak – repetir en voz alta', 'qspeak')}
<p>Escriba las frases que hay que repetir. La página debe publicarse en un sitio web para poder usar el micrófono. Para probar: <code>repeter.jsk</code>.</p>
${attention('Atención:', 'esta edición no incluye el modelo de reconocimiento de voz; sin él, la página indica que el motor no se ha cargado.')}
${h3('5.9 The Kozt – reunir varios ejercicios en una unidad', 'kozt')}
<p>Añada los ejercicios en el orden deseado; después, ${menu('Fichier', 'Créer l\'unité')} escribe una página índice y las páginas de los ejercicios, o ${menu('Fichier', 'Paquet SCORM...')} los empaqueta para una plataforma educativa. Para probar: <code>unite-exemple.qbu</code>.</p>
`,
    },
    {
      id: 'inserer',
      titre: '6. El menú «Insertar»: enlaces, imágenes, sonidos, vídeos',
      corps: `<p>Coloque el cursor en un campo y elija una orden del menú ${menu('Insérer')}.</p>
${tableau(['Orden', 'Efecto'], [
  [menu('Insérer', 'Lien hypertexte…'), `un enlace a una dirección (${touche('Ctrl+K')})`],
  [menu('Insérer', 'Image…'), 'una imagen, copiada junto al ejercicio'],
  [menu('Insérer', 'Son…'), 'un botón que reproduce un sonido'],
  [menu('Insérer', 'Vidéo…'), 'un vídeo'],
  [menu('Insérer', 'Gras'), 'texto en negrita'],
])}
${h3('Los sonidos')}
<p>Los sonidos se copian en una carpeta <code>sounds</code> junto a la página; copie esa carpeta junto con la página.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. La ventana «Configurar»',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}) ajusta la página del alumno en ocho pestañas: títulos e instrucciones, mensajes, botones, aspecto, temporizador, otros, personalizado y envío de resultados.</p>
${h3('Elegir el estilo y los colores', 'apparence')}
<p>La pestaña Aspecto elige el estilo de la página y sus colores; lo más seguro son los códigos hexadecimales (<code>#RRGGBB</code>).</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. Lo que ven los alumnos',
      corps: `<p>El alumno responde, comprueba, pide una pista si se ofrece y ve su puntuación.</p>
${h3('Los estilos de página', 'styles')}
<p>Hay siete estilos: Mosaicos (el predeterminado), Quillamberton, Lúdico, Sobrio, Tarjetas, Quiz de colores y Clásico. Todos salvo Quiz de colores y Clásico siguen el modo oscuro.</p>
${h3('El idioma de los alumnos', 'langue-eleves')}
<p>Los textos de la página (botones, mensajes) se ajustan en la ventana Configurar.</p>
`,
    },
    {
      id: 'papier',
      titre: '9. Imprimir y exportar (ficha en papel)',
      corps: `<p>La ficha en papel convierte el ejercicio en un documento para imprimir: PDF desde el navegador, Markdown, texto, documento de LibreOffice (<code>.odt</code>) o presentación (<code>.odp</code>), con solucionario y, si lo desea, una versión B.</p>
<p>Los paquetes SCORM 1.2 y 2004 se crean con ${menu('Fichier', 'Paquet SCORM...')} en The Kozt, y desde los editores que lo ofrecen.</p>
`,
    },
    {
      id: 'ia',
      titre: '10. Rellenar con IA',
      corps: `<p>«${libelle('Remplir avec l’IA')}» prepara una petición para pegar en un servicio de IA, o llama directamente al servicio configurado. El programa comprueba la respuesta y pide confirmación antes de sustituir el contenido. La clave del servicio se guarda en el llavero del escritorio cuando existe.</p>
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Publicar sus ejercicios en un sitio web',
      corps: `<p>Copie en el sitio la página <code>.htm</code> y sus carpetas de medios. Use nombres de archivo sencillos, sin espacios ni tildes, y respete las mayúsculas: los servidores las distinguen.</p>
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. La versión en línea',
      corps: `<p>Esta edición no incluye una versión del programa para instalar en un sitio web. Las páginas que crea, en cambio, funcionan en cualquier navegador.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Reutilizar ejercicios de Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} acepta archivos de Hot Potatoes (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code>); The Kozt lee las unidades de Masher (<code>.jms</code>) sin reescribirlas.</p>
`,
    },
    {
      id: 'problemes',
      titre: '14. Preguntas frecuentes y problemas',
      corps: `${tableau(['Problema', 'Qué probar'], [
  ['El sonido no se reproduce', 'Compruebe que la carpeta <code>sounds</code> se ha copiado con la página.'],
  ['La imagen no aparece', 'Copie la carpeta de la imagen con la página; respete las mayúsculas del nombre.'],
  ['El programa no arranca', 'Ejecute <code>make run</code> en la carpeta de las fuentes para instalar lo que falte.'],
])}
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Atajos de teclado',
      corps: raccourcis(['Teclas', 'Efecto'], [
  ['Ctrl+N', 'nuevo ejercicio'],
  ['Ctrl+O', 'abrir un archivo'],
  ['Ctrl+S', 'guardar'],
  ['Ctrl+Shift+S', 'guardar con otro nombre'],
  ['Ctrl+Z', 'deshacer'],
  ['Ctrl+Y', 'rehacer'],
  ['Ctrl+Shift+Z', 'también rehacer'],
  ['Ctrl+P', 'vista previa de la página del alumno'],
  ['Ctrl+E', 'crear la página en el formato elegido en la lista'],
  ['Ctrl+W', 'crear la página en el primer formato del menú Archivo'],
  ['Ctrl+D', 'crear la página de arrastrar y soltar (QMatch y QMix)'],
  ['F8', 'Configurar'],
  ['Ctrl+K', 'insertar un enlace'],
  ['Ctrl+B', 'negrita'],
  ['Ctrl+I', 'cursiva'],
  ['Ctrl+U', 'subrayado'],
  ['Ctrl+Q', 'cerrar la ventana'],
  ['F10', 'entrar en los menús'],
  ['Escape', 'cerrar la vista previa o una ventana pequeña de entrada'],
  ['Enter', 'en QCross: cambiar el sentido de escritura'],
  ['Delete', 'en QMap: borrar la zona seleccionada'],
], { Escape: 'Esc', Enter: 'Intro', Delete: 'Supr' }),
    },
    {
      id: 'glossaire',
      titre: '16. Pequeño glosario',
      corps: `${tableau(null, [
  ['<strong>Archivo de trabajo</strong>', 'el archivo que guarda y vuelve a abrir en el editor.'],
  ['<strong>Página web</strong>', 'el archivo <code>.htm</code> que entrega a sus alumnos.'],
  ['<strong>Navegador</strong>', 'el programa que muestra las páginas web (Firefox, Chromium…).'],
  ['<strong>Dirección relativa</strong>', 'una ruta escrita a partir de la carpeta de la página, como <code>sounds/red.mp3</code>.'],
  ['<strong>Hueco</strong>', 'una palabra quitada del texto que el alumno debe encontrar.'],
  ['<strong>Pista</strong>', 'una ayuda que el alumno puede pedir.'],
  ['<strong>Comentario</strong>', 'el texto que aparece tras una respuesta.'],
  ['<strong>Código de color</strong>', 'un color escrito <code>#RRGGBB</code>.'],
  ['<strong>Unidad</strong>', 'varios ejercicios reunidos con The Kozt.'],
  ['<strong>Página índice</strong>', 'la página de una unidad que lleva a sus ejercicios.'],
])}
${h3('Los ejemplos incluidos')}
<p>Los ejemplos están en la carpeta <code>manuel/exemples</code> de las fuentes del programa; ábralos con ${menu('Fichier', 'Ouvrir...')}.</p>
${tableau(['Archivo', 'Herramienta', 'Contenido'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.es]))}
`,
    },
  ],
};
