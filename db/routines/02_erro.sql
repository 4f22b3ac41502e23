-- Package PKG_ERRO: the wording of database errors for the people who meet them.

-- MENSAGEM_ERRO: turns the raw text of a database error into Portuguese a user understands. It
-- recognises violated unique and primary keys, foreign keys (a code that does not exist, or a
-- record that others still use), required columns, check rules, texts too long for their column,
-- numbers too large, and rows locked by another user. The raw text may carry the client library's
-- "ERROR:" prefix and DETAIL lines; the column and value named in DETAIL are used when present.
-- A constraint with its own wording in ZELTA.MENSAGEM_RESTRICAO gets that wording instead.
-- Any other text (the suite's own business messages included) is returned unchanged.
CREATE OR REPLACE FUNCTION zelta.pkg_erro__mensagem_erro(p_mensagem text)
  RETURNS text
  LANGUAGE plpgsql STABLE
AS $$
DECLARE
  m           text[];
  d           text[];
  v_restricao text;
  v_propria   text;
BEGIN
  IF p_mensagem IS NULL THEN
    RETURN NULL;
  END IF;

  v_restricao := coalesce(
    (regexp_match(p_mensagem, 'violates (?:unique|foreign key|check|exclusion) constraint "([^"]+)"'))[1], '');
  IF v_restricao <> '' THEN
    SELECT r.mensagem INTO v_propria FROM zelta.mensagem_restricao r WHERE r.nome_restricao = v_restricao;
    IF v_propria IS NOT NULL THEN
      RETURN v_propria;
    END IF;
  END IF;

  -- duplicate key value violates unique constraint "x"  /  DETAIL: Key (a, b)=(1, 2) already exists.
  IF p_mensagem ~ 'duplicate key value violates unique constraint' THEN
    d := regexp_match(p_mensagem, 'Key \((.*)\)=\((.*)\) already exists');
    RETURN 'Registro duplicado: já existe um registro com estes dados'
        || CASE WHEN d IS NOT NULL THEN ' (' || d[1] || ' = ' || d[2] || ')' ELSE '' END
        || '. Verifique os dados informados. (Restrição ' || v_restricao || ')';
  END IF;

  -- update or delete on table "p" violates foreign key constraint "fk" on table "c"
  m := regexp_match(p_mensagem, 'update or delete on table "([^"]+)" violates foreign key constraint "[^"]+" on table "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Registro em uso: este registro de "' || m[1] || '" não pode ser excluído nem ter sua chave alterada, '
        || 'pois existem registros de "' || m[2] || '" que dependem dele. (Restrição ' || v_restricao || ')';
  END IF;

  -- insert or update on table "c" violates foreign key constraint "fk"
  --   DETAIL: Key (col)=(v) is not present in table "p".
  m := regexp_match(p_mensagem, 'insert or update on table "([^"]+)" violates foreign key constraint');
  IF m IS NOT NULL THEN
    d := regexp_match(p_mensagem, 'Key \((.*)\)=\((.*)\) is not present in table "([^"]+)"');
    IF d IS NOT NULL THEN
      RETURN 'Código não cadastrado: o valor ' || d[2] || ' informado em "' || d[1]
          || '" não existe no cadastro de "' || d[3] || '". (Restrição ' || v_restricao || ')';
    END IF;
    RETURN 'Código não cadastrado: um código informado em "' || m[1]
        || '" não existe no cadastro a que se refere. (Restrição ' || v_restricao || ')';
  END IF;

  -- null value in column "c" of relation "t" violates not-null constraint (older servers omit the relation)
  m := regexp_match(p_mensagem, 'null value in column "([^"]+)"(?: of relation "([^"]+)")? violates not-null constraint');
  IF m IS NOT NULL THEN
    RETURN 'Campo obrigatório: o campo "' || m[1] || '"'
        || CASE WHEN m[2] IS NOT NULL THEN ' de "' || m[2] || '"' ELSE '' END
        || ' deve ser informado.';
  END IF;

  -- new row for relation "t" violates check constraint "ck"
  m := regexp_match(p_mensagem, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Valor inválido: os dados informados em "' || m[1] || '" não atendem à regra "' || m[2] || '". '
        || 'Verifique os valores permitidos.';
  END IF;

  -- value too long for type character varying(n)
  m := regexp_match(p_mensagem, 'value too long for type character(?: varying)?\((\d+)\)');
  IF m IS NOT NULL THEN
    RETURN 'Texto muito longo: o campo aceita no máximo ' || m[1] || ' caracteres.';
  END IF;

  IF p_mensagem ~ 'numeric field overflow' THEN
    RETURN 'Valor numérico muito grande para o campo.';
  END IF;

  IF p_mensagem ~ '(could not obtain lock on row|deadlock detected|could not serialize access)' THEN
    RETURN 'Registro bloqueado: outro usuário está alterando estes dados neste momento. Tente novamente.';
  END IF;

  RETURN p_mensagem;
END;
$$;
